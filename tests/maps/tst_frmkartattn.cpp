// The sheet-division map window: its layout in twips, the 16-bit bar figures, how the
// bars move the map, and a fresh start after a close.

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>
#include <memory>

#include "toolkit/Toolkit.h"
#include "maps/FrmKartaTTN.h"
#include "maps/Int16.h"
#include "maps/PictureBox.h"

namespace {

// Looks the bar up by type and object name, so the name must match exactly; findChild() gives null
// when nothing matches.
QScrollBar* bar(QWidget* w, const char* name) { return w->findChild<QScrollBar*>(name); }
// Finds the child as a PictureBox but hands it back as a plain QWidget, since the tests read just
// its geometry and its parent.
QWidget* box(QWidget* w, const char* name) { return w->findChild<maps::PictureBox*>(name); }

// Centre of one part of a scroll bar (an arrow button, the groove beside the thumb ...).
QPoint partOf(QScrollBar* b, QStyle::SubControl part) {
    // QScrollBar's own initStyleOption() is protected, so the option is filled by hand from the
    // bar's public state. Range, page step and position decide where the style puts the thumb and
    // the groove beside it; a figure left out would give a point on the wrong part.
    QStyleOptionSlider opt;
    opt.initFrom(b);
    opt.subControls = QStyle::SC_All;
    opt.orientation = b->orientation();
    opt.minimum = b->minimum();
    opt.maximum = b->maximum();
    opt.sliderPosition = b->sliderPosition();
    opt.sliderValue = b->value();
    opt.singleStep = b->singleStep();
    opt.pageStep = b->pageStep();
    opt.upsideDown = b->invertedAppearance();
    if (b->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    return b->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, b).center();
}

// Delivers the event synchronously, so its effect can be checked on the next line. The held
// argument is the button state after the event: the left button for a press and for moves during a
// drag, none for a release. A move itself names no button, as Qt expects.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

// Most tests take a fresh window from shown(), act on its scroll bars or its size, then compare
// two views of the result: layout(), which holds exact twips, and the widgets, which hold whole
// pixels.
class TestFrmKartaTTN : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pageStepRoundsHalvesToEven_data();
    void pageStepRoundsHalvesToEven();
    void roundingHoldsSixteenBits_data();
    void roundingHoldsSixteenBits();
    void loadLayout();
    void focusStartsOnHorizontalBar();
    void resizeLayout_data();
    void resizeLayout();
    void changeMovesOnlyItsOwnEdge();
    void arrowAndPageClicksUseLoadSteps();
    void draggingMovesTheMapOnlyOnRelease();
    void keysMoveTheWayTheyPoint_data();
    void keysMoveTheWayTheyPoint();
    void resizeKeepsMapAtThumbs();
    void maximiseFillsTheScreen();
    void reopenAfterCloseStartsAfresh();

private:
    std::unique_ptr<FrmKartaTTN> shown();
};

void TestFrmKartaTTN::initTestCase() {
    toolkit::installFonts();
    // The figures below are those of the real picture's size.
    QCOMPARE(QImage(VELVRA_RESOURCE_DIR "/KartaTTN.gif").size(), QSize(1691, 1218));
}

// Returns null when the window does not appear in time. QVERIFY leaves a function with a plain
// return and so cannot be used here; each caller checks the pointer instead.
std::unique_ptr<FrmKartaTTN> TestFrmKartaTTN::shown() {
    auto w = std::make_unique<FrmKartaTTN>();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
    return w;
}

void TestFrmKartaTTN::pageStepRoundsHalvesToEven_data() {
    QTest::addColumn<int>("rangeMaximum");
    QTest::addColumn<int>("pageStep");
    QTest::newRow("2.5 down to even") << 25 << 2;
    QTest::newRow("3.5 up to even") << 35 << 4;
    QTest::newRow("1164.5 down to even") << 11645 << 1164;
    QTest::newRow("1165.5 up to even") << 11655 << 1166;
    QTest::newRow("0.6 up") << 6 << 1;
    QTest::newRow("0.5 would be 0, held at 1") << 5 << 1;
    QTest::newRow("zero range, held at 1") << 0 << 1;
    QTest::newRow("negative range, held at 1") << -19320 << 1;
    QTest::newRow("largest range") << 32767 << 3277;
}

void TestFrmKartaTTN::pageStepRoundsHalvesToEven() {
    QFETCH(int, rangeMaximum);
    QFETCH(int, pageStep);
    // QCOMPARE needs the same type on both sides, hence the int around the 16-bit result. The
    // range is narrowed to 16 bits on the way in, so rows must stay within -32768 to 32767.
    QCOMPARE(int(maps::PageStep(static_cast<std::int16_t>(rangeMaximum))), pageStep);
}

void TestFrmKartaTTN::roundingHoldsSixteenBits_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("half to even, down") << 2.5 << 2;
    QTest::newRow("half to even, up") << 3.5 << 4;
    QTest::newRow("negative half to even") << -2.5 << -2;
    QTest::newRow("negative odd half") << -3.5 << -4;
    QTest::newRow("below half") << 7.49 << 7;
    QTest::newRow("above half") << -7.51 << -8;
    QTest::newRow("largest") << 32767.0 << 32767;
    // Half to even would make this 32768, one past the largest 16-bit value, so the limit has to
    // apply to the rounded result too.
    QTest::newRow("rounds past the top, held") << 32767.5 << 32767;
    QTest::newRow("far above, held") << 59745.0 << 32767;
    QTest::newRow("smallest") << -32768.0 << -32768;
    QTest::newRow("far below, held") << -34320.0 << -32768;
}

void TestFrmKartaTTN::roundingHoldsSixteenBits() {
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(int(maps::RoundToInt16(value)), rounded);
}

void TestFrmKartaTTN::loadLayout() {
    FrmKartaTTN w;  // Load has run; not shown yet
    QCOMPARE(w.objectName(), QStringLiteral("frmKartaTTN"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Razporeditev listov TTN5 in TTN10"));
    QVERIFY(!w.windowIcon().isNull());
    QCOMPARE(w.windowIcon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32),
             QIcon(":/map.ico").pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32));
    QVERIFY(w.isWindow());
    QVERIFY(w.parentWidget() == nullptr);
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(w.size(), QSize(935, 671));

    const FrmKartaTTN::Layout& l = w.layout();
    auto twips = [](const FrmKartaTTN::Twips& t) { return QRectF(t.left, t.top, t.width, t.height); };
    // The client is 935 x 671 px, or 14025 x 10065 twips; taking off 255 for a bar each way leaves
    // a viewport of 13770 x 9810.
    QCOMPARE(twips(l.picture1), QRectF(0, 0, 13770, 9810));
    QCOMPARE(twips(l.picture2), QRectF(0, 0, 25425, 18330));
    QCOMPARE(twips(l.hScroll1), QRectF(0, 9810, 13770, 255));
    QCOMPARE(twips(l.vScroll1), QRectF(13770, 0, 255, 9810));
    // The range is map minus viewport: 25425 - 13770 = 11655 and 18330 - 9810 = 8520. A tenth of
    // each gives the page steps, 1165.5 going up to the even 1166.
    QCOMPARE(int(l.hMax), 11655);
    QCOMPARE(int(l.vMax), 8520);
    QCOMPARE(int(l.hPage), 1166);
    QCOMPARE(int(l.vPage), 852);

    // The widgets follow in pixels; the bars carry the same figures.
    QCOMPARE(box(&w, "Picture1")->geometry(), QRect(0, 0, 918, 654));
    QCOMPARE(box(&w, "Picture2")->geometry(), QRect(0, 0, 1695, 1222));
    // Picture2 lies in an inner widget that leaves out Picture1's 2 px border, 918 - 4 by 654 - 4.
    // Its position therefore counts from the inner edge, and the map is clipped before it can
    // cover the border.
    QCOMPARE(box(&w, "Picture2")->parentWidget()->geometry(), QRect(2, 2, 914, 650));
    QScrollBar* h = bar(&w, "HScroll1");
    QScrollBar* v = bar(&w, "VScroll1");
    QCOMPARE(h->geometry(), QRect(0, 654, 918, 17));
    QCOMPARE(v->geometry(), QRect(918, 0, 17, 654));
    for (QScrollBar* b : {h, v}) {
        QCOMPARE(b->minimum(), 0);
        QCOMPARE(b->value(), 0);
        QCOMPARE(b->singleStep(), 1);
        // Without tracking, a drag changes the slider position but not the value until the button
        // is let go.
        QVERIFY(!b->hasTracking());
        // isVisible() would be false here because the window itself has not been shown; isHidden()
        // tells whether the bar was hidden explicitly.
        QVERIFY(!b->isHidden());
        QCOMPARE(b->focusPolicy(), Qt::StrongFocus);
    }
    QCOMPARE(h->maximum(), 11655);
    QCOMPARE(v->maximum(), 8520);
    QCOMPARE(h->pageStep(), 1166);
    QCOMPARE(v->pageStep(), 852);
}

void TestFrmKartaTTN::focusStartsOnHorizontalBar() {
    auto w = shown();
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QScrollBar* h = bar(w.get(), "HScroll1");
    QScrollBar* v = bar(w.get(), "VScroll1");
    QCOMPARE(w->focusWidget(), h);
    QTest::keyClick(h, Qt::Key_Tab);
    QCOMPARE(w->focusWidget(), v);
    QTest::keyClick(v, Qt::Key_Tab);
    QCOMPARE(w->focusWidget(), h);  // the boxes never take the focus
}

// Each expected range is the map's size less the viewport's, and the viewport is the client times
// 15 less 255. For 500 x 300 px that is 25425 - 7245 = 18180 and 18330 - 4245 = 14085.
void TestFrmKartaTTN::resizeLayout_data() {
    QTest::addColumn<QSize>("client");  // pixels
    QTest::addColumn<int>("hMax");
    QTest::addColumn<int>("vMax");
    QTest::addColumn<bool>("hVisible");
    QTest::addColumn<bool>("vVisible");
    // Picture2 is 25425 x 18330 twips; a bar is 255 twips (17 px) thick.
    QTest::newRow("viewport as wide as the map hides HScroll1") << QSize(1712, 671) << 0 << 8520 << false << true;
    // 1711 * 15 - 255 = 25410, which is 15 twips short of the map, so one pixel is enough to bring
    // the bar back.
    QTest::newRow("a pixel narrower shows it") << QSize(1711, 671) << 15 << 8520 << true << true;
    QTest::newRow("viewport as high as the map hides VScroll1") << QSize(935, 1239) << 11655 << 0 << true << false;
    QTest::newRow("smaller window") << QSize(500, 300) << 18180 << 14085 << true << true;
    QTest::newRow("wider than the map, negative range") << QSize(3000, 2000) << -19320 << -11415 << false << false;
    // The largest client: 3896 * 15 - 255 = 58185 twips of viewport, 32760 more than the map.
    QTest::newRow("the largest window") << QSize(3896, 3423) << -32760 << -32760 << false << false;
    // One pixel beyond 3896 would give a range of -32775, which no longer fits in 16 bits. The
    // maximum size stops the resize first, so the figures equal those of the row above.
    QTest::newRow("larger than 16-bit ranges allow, held") << QSize(4000, 3500) << -32760 << -32760 << false << false;
    QTest::newRow("far larger, held") << QSize(32767, 32767) << -32760 << -32760 << false << false;
    // 10 * 15 - 255 is negative, so the viewport is held at 0 and the range becomes the whole map.
    QTest::newRow("client thinner than a bar, empty viewport") << QSize(10, 5) << 25425 << 18330 << true << true;
    QTest::newRow("no client area") << QSize(1, 1) << 25425 << 18330 << true << true;
}

void TestFrmKartaTTN::resizeLayout() {
    QFETCH(QSize, client);
    QFETCH(int, hMax);
    QFETCH(int, vMax);
    QFETCH(bool, hVisible);
    QFETCH(bool, vVisible);
    auto w = shown();
    QVERIFY(w);
    // With a minimum size in force the smallest rows would be enlarged and their figures would not
    // hold.
    w->setMinimumSize(0, 0);
    QCOMPARE(w->maximumSize(), QSize(3896, 3423));
    w->resize(client);
    // The size the window really takes, since resize() is bounded by the maximum size checked
    // above.
    const QSize held = client.boundedTo(QSize(3896, 3423));
    QCOMPARE(w->size(), held);

    const FrmKartaTTN::Layout& l = w->layout();
    // The 255 twips come off whether or not the bar is visible: hiding a bar does not widen the
    // viewport.
    const float p1w = std::max(0.0f, held.width() * 15.0f - 255);
    const float p1h = std::max(0.0f, held.height() * 15.0f - 255);
    QCOMPARE(l.picture1.width, p1w);
    QCOMPARE(l.picture1.height, p1h);
    QCOMPARE(l.hScroll1.top, p1h);
    QCOMPARE(l.hScroll1.width, p1w);
    QCOMPARE(l.vScroll1.left, p1w);
    QCOMPARE(l.vScroll1.height, p1h);
    QCOMPARE(int(l.hMax), hMax);
    QCOMPARE(int(l.vMax), vMax);
    // Page steps stay as Load set them.
    QCOMPARE(int(l.hPage), 1166);
    QCOMPARE(int(l.vPage), 852);

    QScrollBar* h = bar(w.get(), "HScroll1");
    QScrollBar* v = bar(w.get(), "VScroll1");
    QCOMPARE(h->isVisible(), hVisible);
    QCOMPARE(v->isVisible(), vVisible);
    QCOMPARE(h->minimum(), 0);
    QCOMPARE(v->minimum(), 0);
    // The layout keeps a negative range as it is, but the widget's maximum cannot lie below its
    // minimum of 0. For 3000 px the layout says -19320 and the bar 0.
    QCOMPARE(h->maximum(), std::max(0, hMax));
    QCOMPARE(v->maximum(), std::max(0, vMax));
    QCOMPARE(h->pageStep(), 1166);
    QCOMPARE(v->pageStep(), 852);
    QVERIFY(box(w.get(), "Picture1")->width() >= 0);
    QVERIFY(box(w.get(), "Picture1")->height() >= 0);
    QVERIFY(box(w.get(), "Picture2")->parentWidget()->width() >= 0);
}

void TestFrmKartaTTN::changeMovesOnlyItsOwnEdge() {
    auto w = shown();
    QVERIFY(w);
    QWidget* p2 = box(w.get(), "Picture2");
    // setValue() changes the value at once even though tracking is off, so the map has already
    // moved when the next line runs. 3000 twips are 200 px.
    bar(w.get(), "HScroll1")->setValue(3000);
    QCOMPARE(w->layout().picture2.left, -3000.0f);
    QCOMPARE(w->layout().picture2.top, 0.0f);
    QCOMPARE(p2->geometry(), QRect(-200, 0, 1695, 1222));
    bar(w.get(), "VScroll1")->setValue(1500);
    QCOMPARE(w->layout().picture2.left, -3000.0f);
    QCOMPARE(w->layout().picture2.top, -1500.0f);
    QCOMPARE(p2->geometry(), QRect(-200, -100, 1695, 1222));
    // At the far end the map's far edge lies one outer viewport width from the inner edge.
    bar(w.get(), "HScroll1")->setValue(11655);
    // -11655 twips are -777 px, and -777 + 1695 = 918, the outer width of Picture1.
    QCOMPARE(p2->x() + p2->width(), box(w.get(), "Picture1")->width());
}

void TestFrmKartaTTN::arrowAndPageClicksUseLoadSteps() {
    auto w = shown();
    QVERIFY(w);
    QScrollBar* h = bar(w.get(), "HScroll1");
    QScrollBar* v = bar(w.get(), "VScroll1");
    QWidget* p2 = box(w.get(), "Picture2");

    // One twip per arrow click: the map moves a pixel every 15 clicks, no drift.
    for (int i = 1; i <= 30; ++i) {
        QTest::mouseClick(h, Qt::LeftButton, {}, partOf(h, QStyle::SC_ScrollBarAddLine));
        QCOMPARE(h->value(), i);
        QCOMPARE(w->layout().picture2.left, float(-i));
        // The pixel position must follow from the whole twip offset each time. Adding up rounded
        // single steps would drift, as one twip is far less than a pixel.
        QCOMPARE(p2->x(), toolkit::px(-i));
    }
    QCOMPARE(p2->x(), -2);
    QTest::mouseClick(v, Qt::LeftButton, {}, partOf(v, QStyle::SC_ScrollBarAddLine));
    QCOMPARE(w->layout().picture2.top, -1.0f);
    QTest::mouseClick(v, Qt::LeftButton, {}, partOf(v, QStyle::SC_ScrollBarSubLine));
    QCOMPARE(w->layout().picture2.top, 0.0f);

    // After a resize a click beside the thumb still moves by the step Load set.
    w->resize(600, 400);
    QTest::mouseClick(h, Qt::LeftButton, {}, partOf(h, QStyle::SC_ScrollBarAddPage));
    // The 30 comes from the arrow clicks above. At 600 px the range is 25425 - 8745 = 16680, so
    // the bar's end does not cut the step short.
    QCOMPARE(h->value(), 30 + 1166);
    QCOMPARE(w->layout().picture2.left, float(-(30 + 1166)));
    QTest::mouseClick(v, Qt::LeftButton, {}, partOf(v, QStyle::SC_ScrollBarAddPage));
    QCOMPARE(v->value(), 852);
    QCOMPARE(w->layout().picture2.top, -852.0f);
    QTest::mouseClick(v, Qt::LeftButton, {}, partOf(v, QStyle::SC_ScrollBarSubPage));
    QCOMPARE(v->value(), 0);
    QCOMPARE(w->layout().picture2.top, 0.0f);
}

void TestFrmKartaTTN::draggingMovesTheMapOnlyOnRelease() {
    auto w = shown();
    QVERIFY(w);
    QScrollBar* h = bar(w.get(), "HScroll1");
    QWidget* p2 = box(w.get(), "Picture2");
    const QPoint start = partOf(h, QStyle::SC_ScrollBarSlider);
    sendMouse(h, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Confirms that the press hit the thumb; on the groove it would page the bar and the drag
    // below would prove nothing.
    QVERIFY(h->isSliderDown());
    for (int dx = 20; dx <= 200; dx += 20) {
        sendMouse(h, QEvent::MouseMove, start + QPoint(dx, 0), Qt::LeftButton);
        QVERIFY(h->sliderPosition() > 0);
        // While the button is held, the position runs ahead of the value, and the map follows the
        // value.
        QCOMPARE(h->value(), 0);
        QCOMPARE(p2->x(), 0);
        QCOMPARE(w->layout().picture2.left, 0.0f);
    }
    // Read before the release, because this position is what the value must become.
    const int dropped = h->sliderPosition();
    sendMouse(h, QEvent::MouseButtonRelease, start + QPoint(200, 0), Qt::NoButton);
    QCOMPARE(h->value(), dropped);
    QCOMPARE(w->layout().picture2.left, float(-dropped));
    QCOMPARE(p2->x(), toolkit::px(-dropped));
}

// The key column is an int, and QFETCH must name the same type as addColumn, so the Qt::Key values
// are converted here and turned back before the key is sent.
void TestFrmKartaTTN::keysMoveTheWayTheyPoint_data() {
    QTest::addColumn<QString>("barName");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("Right on HScroll1") << "HScroll1" << int(Qt::Key_Right) << 100 << 101;
    QTest::newRow("Left on HScroll1") << "HScroll1" << int(Qt::Key_Left) << 100 << 99;
    QTest::newRow("Down on HScroll1") << "HScroll1" << int(Qt::Key_Down) << 100 << 101;
    QTest::newRow("Up on HScroll1") << "HScroll1" << int(Qt::Key_Up) << 100 << 99;
    // 100 + 1166 = 1266, while the same key on VScroll1 adds 852 and gives 952: each bar pages by
    // its own step.
    QTest::newRow("Page Down on HScroll1") << "HScroll1" << int(Qt::Key_PageDown) << 100 << 1266;
    QTest::newRow("Page Up on HScroll1") << "HScroll1" << int(Qt::Key_PageUp) << 1266 << 100;
    QTest::newRow("End on HScroll1") << "HScroll1" << int(Qt::Key_End) << 100 << 11655;
    QTest::newRow("Home on HScroll1") << "HScroll1" << int(Qt::Key_Home) << 100 << 0;
    QTest::newRow("Down on VScroll1") << "VScroll1" << int(Qt::Key_Down) << 100 << 101;
    QTest::newRow("Up on VScroll1") << "VScroll1" << int(Qt::Key_Up) << 100 << 99;
    QTest::newRow("Right on VScroll1") << "VScroll1" << int(Qt::Key_Right) << 100 << 101;
    QTest::newRow("Left on VScroll1") << "VScroll1" << int(Qt::Key_Left) << 100 << 99;
    QTest::newRow("Page Down on VScroll1") << "VScroll1" << int(Qt::Key_PageDown) << 100 << 952;
    QTest::newRow("End on VScroll1") << "VScroll1" << int(Qt::Key_End) << 100 << 8520;
}

void TestFrmKartaTTN::keysMoveTheWayTheyPoint() {
    QFETCH(QString, barName);
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, to);
    auto w = shown();
    QVERIFY(w);
    QScrollBar* b = bar(w.get(), barName.toLatin1().constData());
    // Starting away from 0 leaves room both ways; at 0 an Up or Left key could not show any
    // movement.
    b->setValue(from);
    b->setFocus();
    QTest::keyClick(b, Qt::Key(key));
    QCOMPARE(b->value(), to);
    // Each bar drives one edge of Picture2, left for the horizontal bar and top for the vertical
    // one, with the sign reversed.
    const float edge = b->orientation() == Qt::Horizontal ? w->layout().picture2.left : w->layout().picture2.top;
    QCOMPARE(edge, float(-to));
}

// The largest size holds only past any real screen: maximised, the window fills this one.
void TestFrmKartaTTN::maximiseFillsTheScreen() {
    auto w = shown();
    QVERIFY(w);
    w->showMaximized();
    // The window system may maximise the window some time after the call, so state and geometry
    // are polled rather than read once.
    QTRY_VERIFY(w->isMaximized());
    QTRY_COMPARE(w->frameGeometry(), w->screen()->availableGeometry());
    const int width = w->width();
    // Below 3896 the maximum size has not cut the window short, so the formulas that follow need
    // no limit. A width of 1920 would give a range of 25425 - 28545 = -3120.
    QVERIFY(width > 1700 && width < 3896);
    QCOMPARE(w->layout().picture1.width, width * 15.0f - 255);
    QCOMPARE(int(w->layout().hMax), 25425 - (width * 15 - 255));
}

void TestFrmKartaTTN::resizeKeepsMapAtThumbs() {
    auto w = shown();
    QVERIFY(w);
    QScrollBar* h = bar(w.get(), "HScroll1");
    QScrollBar* v = bar(w.get(), "VScroll1");
    QWidget* p2 = box(w.get(), "Picture2");
    h->setValue(5000);
    v->setValue(2000);

    // Within the new ranges the thumbs stay, and so does the map.
    w->resize(700, 500);
    QCOMPARE(h->value(), 5000);
    QCOMPARE(v->value(), 2000);
    QCOMPARE(p2->pos(), QPoint(toolkit::px(-5000), toolkit::px(-2000)));

    // A range shrinking below a thumb pulls it in, and the map with it.
    w->resize(1500, 1100);  // hMax 25425 - 22245 = 3180, vMax 18330 - 16245 = 2085
    // 5000 lies past the new end and is pulled in to 3180, while 2000 is still below 2085 and
    // stays.
    QCOMPARE(h->value(), 3180);
    QCOMPARE(v->value(), 2000);
    QCOMPARE(w->layout().picture2.left, -3180.0f);
    QCOMPARE(w->layout().picture2.top, -2000.0f);
    QCOMPARE(p2->pos(), QPoint(toolkit::px(-3180), toolkit::px(-2000)));

    // Larger than the map: both thumbs at 0, the map at the corner.
    w->resize(1800, 1300);
    // The ranges are now -1320 and -915, so both bars have a maximum of 0 and the values can only
    // be 0.
    QCOMPARE(h->value(), 0);
    QCOMPARE(v->value(), 0);
    QCOMPARE(p2->pos(), QPoint(0, 0));
}

void TestFrmKartaTTN::reopenAfterCloseStartsAfresh() {
    QPointer<FrmKartaTTN> instance;
    // instance does not own the window; it lets the test see when the window is destroyed, and the
    // second call below takes the same pointer.
    FrmKartaTTN* first = toolkit::ShowSingleInstance(instance);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // Thumbs, size and position are all changed before the close, so that anything carried over to
    // the next window would show.
    bar(first, "HScroll1")->setValue(4000);
    bar(first, "VScroll1")->setValue(3000);
    first->resize(700, 500);
    first->move(first->pos() + QPoint(40, 30));
    first->close();
    // Destruction may come after close() returns. The second call must find the pointer null, or
    // it would not be building a new window.
    QTRY_VERIFY(instance.isNull());

    FrmKartaTTN* again = toolkit::ShowSingleInstance(instance);
    QVERIFY(QTest::qWaitForWindowExposed(again));
    QCOMPARE(again->size(), QSize(935, 671));
    const QRect area = again->screen()->availableGeometry();
    // The size is the one from a first start, and the window is centred on the screen area left
    // free by panels.
    QCOMPARE(again->geometry(), QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(935, 671), area));
    QCOMPARE(bar(again, "HScroll1")->value(), 0);
    QCOMPARE(bar(again, "VScroll1")->value(), 0);
    QCOMPARE(again->layout().picture2.left, 0.0f);
    QCOMPARE(again->layout().picture2.top, 0.0f);
    QCOMPARE(box(again, "Picture2")->pos(), QPoint(0, 0));
    // The window has no parent and a QPointer does not delete what it points to, so the test
    // destroys the window itself.
    delete again;
}

// Supplies main() with an application object and runs the private slots. The moc file is included
// after it because the Q_OBJECT class is defined in a .cpp file, not in a header.
QTEST_MAIN(TestFrmKartaTTN)
#include "tst_frmkartattn.moc"
