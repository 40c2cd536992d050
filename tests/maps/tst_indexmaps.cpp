// The three index-map windows: fixed windows whose one box shows its picture pixel for
// pixel from the corner of its inner area, clipped there. Run at the normal ratio and
// on a finer screen (QT_SCALE_FACTOR=2), where the pictures must keep their pixel size.

#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QtTest>
#include <memory>

#include "toolkit/Toolkit.h"
#include "maps/FrmKartaTK.h"
#include "maps/FrmKartaTTN10.h"
#include "maps/FrmKartaTTN5.h"

namespace {

std::unique_ptr<QWidget> make(int kind) {
    switch (kind) {
        case 0: return std::make_unique<FrmKartaTTN5>();
        case 1: return std::make_unique<FrmKartaTTN10>();
        default: return std::make_unique<FrmKartaTK>();
    }
}

QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class TestIndexMaps : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { toolkit::installFonts(); }
    void window_data();
    void window();
};

void TestIndexMaps::window_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("boxSize");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QSize>("shownAtNormalRatio");  // columns and rows of the picture
    QTest::newRow("frmKartaTTN5") << 0 << "frmKartaTTN5" << QStringLiteral("Razporeditev listov TTN5") << QSize(942, 647)
                                  << QSize(945, 649) << "KartaTTN5.gif" << QSize(946, 649) << QSize(940, 645);
    QTest::newRow("frmKartaTTN10") << 1 << "frmKartaTTN10" << QStringLiteral("Razporeditev listov TTN10")
                                   << QSize(935, 633) << QSize(937, 641) << "KartaTTN10.gif" << QSize(938, 638)
                                   << QSize(933, 631);
    QTest::newRow("frmKartaTK") << 2 << "frmKartaTK" << QStringLiteral("Razporeditev listov TK25") << QSize(950, 649)
                                << QSize(953, 649) << "KartaTK.gif" << QSize(953, 650) << QSize(948, 645);
}

void TestIndexMaps::window() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QSize, boxSize);
    QFETCH(QString, file);
    QFETCH(QSize, pictureSize);
    QFETCH(QSize, shownAtNormalRatio);

    const QImage picture = argb(QImage(QStringLiteral(VELVRA_RESOURCE_DIR "/") + file));
    QCOMPARE(picture.size(), pictureSize);

    std::unique_ptr<QWidget> w = make(kind);
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(argb(w->windowIcon().pixmap(16).toImage()), argb(QIcon(":/map.ico").pixmap(16).toImage()));
    QCOMPARE(w->windowType(), Qt::Window);
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(w->size(), client);
    QCOMPARE(w->minimumSize(), client);
    QCOMPARE(w->maximumSize(), client);
    auto* box = w->findChild<QFrame*>("Picture1");
    QVERIFY(box);
    QCOMPARE(box->geometry(), QRect(QPoint(0, 0), boxSize));

    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QPixmap grabbed = w->grab();
    const qreal ratio = grabbed.devicePixelRatio();
    QCOMPARE(ratio, w->devicePixelRatioF());
    const QImage shot = argb(grabbed.toImage());
    QCOMPARE(shot.size(), client * ratio);

    // The inner area in device pixels, as far as the client area shows it.
    const int border = qRound(2 * ratio);
    const int innerRight = qRound(std::min(client.width(), boxSize.width() - 2) * ratio);
    const int innerBottom = qRound(std::min(client.height(), boxSize.height() - 2) * ratio);
    const QSize shown(std::min(picture.width(), innerRight - border), std::min(picture.height(), innerBottom - border));
    if (ratio == 1.0) QCOMPARE(shown, shownAtNormalRatio);

    // Pixel for pixel from the picture's top-left corner ...
    int wrong = 0;
    QPoint firstWrong;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shot.pixel(border + x, border + y) != picture.pixel(x, y) && wrong++ == 0) firstWrong = {x, y};
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at picture (%2, %3)")
                                        .arg(wrong)
                                        .arg(firstWrong.x())
                                        .arg(firstWrong.y())));

    // ... the button face where the picture does not reach ...
    const QRgb face = box->palette().color(QPalette::Button).rgba();
    int notFace = 0;
    for (int y = border; y < innerBottom; ++y)
        for (int x = border; x < innerRight; ++x)
            if ((x >= border + shown.width() || y >= border + shown.height()) && shot.pixel(x, y) != face) ++notFace;
    QCOMPARE(notFace, 0);

    // ... and the border untouched by the picture wherever it lies in the client area.
    // The reference is a bare box of the same kind, size and place in a window of the
    // same size (the corners of a box cut by its window are drawn differently).
    QWidget holder;
    holder.resize(client);
    auto* reference = new QFrame(&holder);
    reference->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    reference->setBackgroundRole(QPalette::Button);
    reference->setAutoFillBackground(true);
    reference->setGeometry(QRect(QPoint(0, 0), boxSize));
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    const QImage frame = argb(holder.grab().toImage());
    QCOMPARE(frame.size(), shot.size());
    const int boxRight = qRound(boxSize.width() * ratio), boxBottom = qRound(boxSize.height() * ratio);
    int borderWrong = 0, borderSeen = 0;
    for (int y = 0; y < std::min(boxBottom, shot.height()); ++y)
        for (int x = 0; x < std::min(boxRight, shot.width()); ++x) {
            const bool inBorder = x < border || y < border || x >= boxRight - border || y >= boxBottom - border;
            if (!inBorder) continue;
            ++borderSeen;
            if (shot.pixel(x, y) != frame.pixel(x, y)) ++borderWrong;
        }
    QVERIFY(borderSeen > 0);
    QCOMPARE(borderWrong, 0);
    // frmKartaTK shows its box's bottom border; the other two cut it off.
    QCOMPARE(boxBottom - border < shot.height(), name == "frmKartaTK");
}

QTEST_MAIN(TestIndexMaps)
#include "tst_indexmaps.moc"
