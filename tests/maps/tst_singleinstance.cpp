// One instance of each window through ShowSingleInstance: parentless, with a taskbar
// entry; a second show brings the open one back where it was left, restored if
// minimised; a closed one is built afresh and centred; none needs another window open.

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QStyle>
#include <QtTest>

#include "toolkit/Toolkit.h"
#include "maps/FrmHelp.h"
#include "maps/FrmKartaTK.h"
#include "maps/FrmKartaTTN.h"
#include "maps/FrmKartaTTN10.h"
#include "maps/FrmKartaTTN5.h"

namespace {

template <class W>
int openInstances() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<W*>(w) && w->isVisible()) ++n;
    return n;
}

QRect centred(QWidget* w, QSize client) {
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client, w->screen()->availableGeometry());
}

template <class W>
void checkSingleInstance(QSize client) {
    QPointer<W> instance;
    W* first = toolkit::ShowSingleInstance(instance);
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QCOMPARE(first->parentWidget(), nullptr);
    QCOMPARE(first->windowType(), Qt::Window);
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(first->geometry(), centred(first, client));

    // The user moves it and minimises it; the next press brings it back there.
    const QPoint movedTo = first->pos() + QPoint(37, 21);
    first->move(movedTo);
    first->setWindowState(first->windowState() | Qt::WindowMinimized);
    QVERIFY(first->isMinimized());
    W* second = toolkit::ShowSingleInstance(instance);
    QCOMPARE(second, first);
    QVERIFY(!second->isMinimized());
    QVERIFY(second->isVisible());
    QCOMPARE(second->pos(), movedTo);
    QCOMPARE(openInstances<W>(), 1);

    // Closed by the user, it is gone; the next press builds it afresh, centred.
    first->close();
    QTRY_VERIFY(instance.isNull());
    QCOMPARE(openInstances<W>(), 0);
    W* third = toolkit::ShowSingleInstance(instance);
    QVERIFY(QTest::qWaitForWindowExposed(third));
    QCOMPARE(openInstances<W>(), 1);
    QCOMPARE(third->geometry(), centred(third, client));
    third->close();
    QTRY_VERIFY(instance.isNull());
}

}  // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { toolkit::installFonts(); }
    void frmKartaTTN() { checkSingleInstance<FrmKartaTTN>({935, 671}); }
    void frmKartaTTN5() { checkSingleInstance<FrmKartaTTN5>({942, 647}); }
    void frmKartaTTN10() { checkSingleInstance<FrmKartaTTN10>({935, 633}); }
    void frmKartaTK() { checkSingleInstance<FrmKartaTK>({950, 649}); }
    void frmHelp() { checkSingleInstance<FrmHelp>({466, 198}); }
    void windowsOutliveTheWindowThatOpenedThem();
};

void TestSingleInstance::windowsOutliveTheWindowThatOpenedThem() {
    // Runs the application's own event loop, which ends when its last window closes.
    auto* opener = new QWidget;
    opener->setAttribute(Qt::WA_DeleteOnClose);
    opener->show();
    QPointer<FrmKartaTTN> map;
    QPointer<FrmHelp> help;
    bool mapOpenAfterOthersClosed = false;
    bool quitWhileMapOpen = false;
    QTimer::singleShot(0, [&] {
        toolkit::ShowSingleInstance(map);
        toolkit::ShowSingleInstance(help);
    });
    QTimer::singleShot(100, [&] {
        opener->close();
        help->close();
    });
    QTimer::singleShot(300, [&] {
        mapOpenAfterOthersClosed = map && map->isVisible();
        if (map) map->close();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { quitWhileMapOpen = map && map->isVisible(); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });  // never ended by itself
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(mapOpenAfterOthersClosed);
    QVERIFY(!quitWhileMapOpen);
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
