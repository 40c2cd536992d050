#pragma once

#include <QWidget>

class QLabel;

// The about window: five lines on what the program does and how to use it.
class FrmHelp : public QWidget {
    Q_OBJECT
public:
    FrmHelp();

private:
    QLabel* addLine(const char* name, const QString& text, float left, float top, float width,
                    const QFont& font);

    QLabel* lblInfo;
    QLabel* lblKoordinate;
    QLabel* lblTTN10;
    QLabel* lblOpozorilo;
    QLabel* lblNovAtlas;
};
