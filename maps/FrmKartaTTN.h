#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>

class QScrollBar;

namespace maps {
class PictureBox;
}

// The sheet-division map: KartaTTN.gif at its natural size in a viewport that can be
// resized and scrolled. Scrolling moves the map box (Picture2) inside the clipping
// viewport box (Picture1); the window draws nothing itself.
class FrmKartaTTN : public QWidget {
    Q_OBJECT
public:
    FrmKartaTTN();

    // Positions and sizes are held in twips, single precision, as designed; the widgets
    // follow in pixels. Sizes of the boxes are outer sizes, border included; Picture2 is
    // placed relative to the inner area of Picture1.
    struct Twips {
        float left = 0, top = 0, width = 0, height = 0;
    };
    // The layout as the window holds it: the bars' 16-bit range maxima and page steps
    // live here, the QScrollBars get what an int range can take.
    struct Layout {
        Twips picture1, picture2, hScroll1, vScroll1;
        std::int16_t hMax = 0, vMax = 0, hPage = 1, vPage = 1;
    };
    const Layout& layout() const { return layout_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void HScroll1_Change();
    void VScroll1_Change();

    void placeViewportAndBars();
    void setRangeMaxima();
    void setVisibility();
    void place(QWidget* control, const Twips& at);

    QScrollBar* HScroll1;
    QScrollBar* VScroll1;
    maps::PictureBox* Picture1;
    maps::PictureBox* Picture2;
    Layout layout_;
};
