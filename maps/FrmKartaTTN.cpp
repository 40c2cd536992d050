#include "maps/FrmKartaTTN.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "toolkit/Toolkit.h"
#include "maps/Int16.h"
#include "maps/PictureBox.h"

namespace {

constexpr float kClientWidth = 14025;
constexpr float kClientHeight = 10065;
constexpr float kBarThickness = 255;
constexpr float kLargestOverhang = 32768;  // viewport less map: the most a range maximum can go below 0

// QScrollBar reverses Left and Right on a horizontal bar (and Home/End, Page Up/Down)
// so that the wheel feels right. Here every key moves the thumb the way the bar's own
// arrow buttons do: Left and Up towards the start, Right and Down towards the end.
class MapScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
            case Qt::Key_Right:
            case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
            case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
            case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
            case Qt::Key_Home: triggerAction(SliderToMinimum); break;
            case Qt::Key_End: triggerAction(SliderToMaximum); break;
            default: QScrollBar::keyPressEvent(event); return;
        }
        event->accept();
    }
};

QScrollBar* makeBar(Qt::Orientation orientation, QWidget* parent, const char* name) {
    auto* bar = new MapScrollBar(orientation, parent);
    bar->setObjectName(name);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setRange(0, 0);
    bar->setSingleStep(1);  // one twip
    bar->setValue(0);
    // The map moves when the bar reports its new thumb position, not while it is dragged.
    bar->setTracking(false);
    return bar;
}

}  // namespace

FrmKartaTTN::FrmKartaTTN()
    : QWidget(nullptr, toolkit::sizableWindowFlags()),
      HScroll1(makeBar(Qt::Horizontal, this, "HScroll1")),
      VScroll1(makeBar(Qt::Vertical, this, "VScroll1")),
      Picture1(new maps::PictureBox(this)),
      Picture2(new maps::PictureBox(Picture1->inner())) {
    setObjectName("frmKartaTTN");
    setWindowTitle(QStringLiteral("Razporeditev listov TTN5 in TTN10"));
    setWindowIcon(QIcon(QStringLiteral(":/map.ico")));
    Picture1->setObjectName("Picture1");
    Picture2->setObjectName("Picture2");
    Picture2->setPicture(QPixmap(QStringLiteral(":/KartaTTN.gif")));
    setTabOrder(HScroll1, VScroll1);

    // Only the bars' thickness survives from the design; Load places everything.
    layout_.hScroll1.height = kBarThickness;
    layout_.vScroll1.width = kBarThickness;

    toolkit::centreOnScreen(this, toolkit::pxSize(kClientWidth, kClientHeight));
    Form_Load();
    // A viewport more than 32768 twips larger than the map would take a bar's range
    // maximum below 16 bits (about 3896 x 3423 px), and its backing store grows to
    // gigabytes on the way; no real screen is that large, so maximising still fills one.
    setMaximumSize(toolkit::pxAtMost(layout_.picture2.width + kLargestOverhang + layout_.vScroll1.width),
                   toolkit::pxAtMost(layout_.picture2.height + kLargestOverhang + layout_.hScroll1.height));
    connect(HScroll1, &QScrollBar::valueChanged, this, &FrmKartaTTN::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &FrmKartaTTN::VScroll1_Change);
}

void FrmKartaTTN::Form_Load() {
    placeViewportAndBars();

    // Picture2 sizes itself to its picture plus its border, at the viewport's corner.
    const QSizeF picture = Picture2->pictureSize();
    const float border = 2 * Picture2->borderWidth();
    layout_.picture2 = {0, 0, static_cast<float>(toolkit::kTwipsPerPixel * (picture.width() + border)),
                        static_cast<float>(toolkit::kTwipsPerPixel * (picture.height() + border))};
    place(Picture2, layout_.picture2);

    setRangeMaxima();
    // The page steps stay as set here for the window's whole life.
    layout_.hPage = maps::PageStep(layout_.hMax);
    layout_.vPage = maps::PageStep(layout_.vMax);
    HScroll1->setPageStep(layout_.hPage);
    VScroll1->setPageStep(layout_.vPage);
    setVisibility();
}

void FrmKartaTTN::Form_Resize() {
    placeViewportAndBars();
    setRangeMaxima();
    setVisibility();
    // The view never disagrees with the bars: the map stays at minus the thumb
    // positions, which the bars have already held within their new ranges.
    layout_.picture2.left = -static_cast<float>(HScroll1->value());
    layout_.picture2.top = -static_cast<float>(VScroll1->value());
    place(Picture2, layout_.picture2);
}

void FrmKartaTTN::HScroll1_Change() {
    layout_.picture2.left = -static_cast<float>(HScroll1->value());
    place(Picture2, layout_.picture2);
}

void FrmKartaTTN::VScroll1_Change() {
    layout_.picture2.top = -static_cast<float>(VScroll1->value());
    place(Picture2, layout_.picture2);
}

void FrmKartaTTN::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FrmKartaTTN::placeViewportAndBars() {
    const float w = static_cast<float>(toolkit::twips(width()));
    const float h = static_cast<float>(toolkit::twips(height()));
    // A client area thinner than a bar leaves an empty viewport, never a negative one.
    layout_.picture1 = {0, 0, std::max(0.0f, w - layout_.vScroll1.width), std::max(0.0f, h - layout_.hScroll1.height)};
    const Twips& p1 = layout_.picture1;
    Picture1->place(toolkit::pxRect(p1.left, p1.top, p1.width, p1.height));

    layout_.hScroll1.top = layout_.picture1.height;
    layout_.hScroll1.left = 0;
    layout_.hScroll1.width = layout_.picture1.width;
    place(HScroll1, layout_.hScroll1);

    layout_.vScroll1.top = 0;
    layout_.vScroll1.left = layout_.picture1.width;
    layout_.vScroll1.height = layout_.picture1.height;
    place(VScroll1, layout_.vScroll1);
}

void FrmKartaTTN::setRangeMaxima() {
    layout_.hMax = maps::RoundToInt16(layout_.picture2.width - layout_.picture1.width);
    layout_.vMax = maps::RoundToInt16(layout_.picture2.height - layout_.picture1.height);
    // A QScrollBar given a negative maximum moves its minimum too; the minimum stays 0.
    // Narrowing the range pulls the thumb in and reports the change.
    HScroll1->setRange(0, std::max<int>(0, layout_.hMax));
    VScroll1->setRange(0, std::max<int>(0, layout_.vMax));
}

void FrmKartaTTN::setVisibility() {
    VScroll1->setVisible(layout_.picture1.height < layout_.picture2.height);
    HScroll1->setVisible(layout_.picture1.width < layout_.picture2.width);
}

void FrmKartaTTN::place(QWidget* control, const Twips& at) {
    control->setGeometry(toolkit::pxRect(at.left, at.top, at.width, at.height));
}
