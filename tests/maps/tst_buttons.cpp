// The main window's five window buttons: each opens its own window, once; a second
// press brings the open one back, a press after a close builds it afresh.

#include <QPushButton>
#include <QtTest>

#include "mainwin/FrmVelvra.h"
#include "toolkit/Toolkit.h"
#include "maps/FrmHelp.h"
#include "maps/FrmKartaTK.h"
#include "maps/FrmKartaTTN.h"
#include "maps/FrmKartaTTN10.h"
#include "maps/FrmKartaTTN5.h"

namespace {

// Names must match exactly, and hidden widgets are skipped because topLevelWidgets() also lists
// windows that exist without being shown. A window that was closed but not yet destroyed is
// therefore not counted.
QList<QWidget*> openWindows(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) found << w;
    return found;
}

}  // namespace

class TestButtons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { toolkit::installFonts(); }
    void opensItsWindowOnce_data();
    void opensItsWindowOnce();
};

void TestButtons::opensItsWindowOnce_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Pomoč") << "cmdHelp" << "frmHelp" << "FrmHelp" << QStringLiteral("O programu");
    QTest::newRow("Karte TTN") << "cmdKartaTTN" << "frmKartaTTN" << "FrmKartaTTN"
                               << QStringLiteral("Razporeditev listov TTN5 in TTN10");
    QTest::newRow("Karte TTN5") << "cmdKartaTTN5" << "frmKartaTTN5" << "FrmKartaTTN5"
                                << QStringLiteral("Razporeditev listov TTN5");
    // findChild() matches names case-sensitively, so cmdKarteTTN10 here and cmdkartaTK in the next
    // row must keep exactly this spelling; otherwise the lookup returns null.
    QTest::newRow("Karte TTN10") << "cmdKarteTTN10" << "frmKartaTTN10" << "FrmKartaTTN10"
                                 << QStringLiteral("Razporeditev listov TTN10");
    QTest::newRow("Karte TK25") << "cmdkartaTK" << "frmKartaTK" << "FrmKartaTK"
                                << QStringLiteral("Razporeditev listov TK25");
}

void TestButtons::opensItsWindowOnce() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    FrmVelvra main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* cmd = main.findChild<QPushButton*>(button);
    QVERIFY(cmd);

    QTest::mouseClick(cmd, Qt::LeftButton);
    QList<QWidget*> open = openWindows(window);
    QCOMPARE(open.size(), 1);
    // QPointer turns null by itself once the window is destroyed, which the wait after close()
    // relies on.
    QPointer<QWidget> first = open.front();
    QCOMPARE(first->metaObject()->className(), className.toLatin1());
    QCOMPARE(first->windowTitle(), caption);
    QCOMPARE(first->parentWidget(), nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(first.data()));
    // Nothing else opened.
    QCOMPARE(QApplication::topLevelWidgets().size(), 2);

    // The shift marks this very window: if the second press rebuilt it or put it back in its
    // starting place, the position check below would fail.
    const QPoint movedTo = first->pos() + QPoint(25, 15);
    first->move(movedTo);
    QTest::mouseClick(cmd, Qt::LeftButton);
    QCOMPARE(openWindows(window), QList<QWidget*>{first.data()});
    QCOMPARE(first->pos(), movedTo);

    first->close();
    QTRY_VERIFY(first.isNull());
    QTest::mouseClick(cmd, Qt::LeftButton);
    // The list still holds the pointer of the destroyed window, so it is refilled before it is
    // read again.
    open = openWindows(window);
    QCOMPARE(open.size(), 1);
    QPointer<QWidget> again = open.front();
    // A new window may be allocated at the old address, so its position, not its pointer, tells
    // that it is a fresh one.
    QVERIFY(again->pos() != movedTo);
    // The window has no parent and would outlive main; left open, it would push the next row's
    // count of top-level windows past 2.
    again->close();
    QTRY_VERIFY(again.isNull());
}

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
