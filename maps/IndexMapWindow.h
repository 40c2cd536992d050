#pragma once

#include <QString>
#include <QWidget>

namespace maps {

class PictureBox;

// What the three fixed index-map windows share: a fixed window whose one control,
// Picture1, stands at the client area's top-left corner and shows its picture from the
// corner of its inner area. The box reaches a little past the client area by design.
class IndexMapWindow : public QWidget {
    Q_OBJECT
public:
    struct Design {
        const char* name;
        QString caption;
        float clientWidth, clientHeight;      // twips
        float pictureWidth, pictureHeight;    // Picture1's outer size, twips
        QString picture;                      // resource path
    };
    explicit IndexMapWindow(const Design& design);

private:
    PictureBox* Picture1;
};

}  // namespace maps
