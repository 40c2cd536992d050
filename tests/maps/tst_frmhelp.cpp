// The about window: its five lines, where they stand, their fonts, that each is readable
// in full, and that nothing in it can be selected or edited.

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QtTest>

#include "toolkit/Toolkit.h"
#include "maps/FrmHelp.h"

// No state passes between the tests: each builds its own FrmHelp. lines() runs once per row of
// lines_data() and looks up one label by object name, while the other two take the window or its
// labels as a whole.
class TestFrmHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { toolkit::installFonts(); }
    void window();
    void lines_data();
    void lines();
    void textsCannotBeSelectedOrEdited();
};

void TestFrmHelp::window() {
    FrmHelp w;
    QCOMPARE(w.objectName(), QStringLiteral("frmHelp"));
    QCOMPARE(w.windowTitle(), QStringLiteral("O programu"));
    // QImages of different formats do not compare equal even when they look the same, so both
    // sides are brought to ARGB32 first.
    QCOMPARE(w.windowIcon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32),
             QIcon(":/help.ico").pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(w.windowType(), Qt::Window);
    QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(w.size(), QSize(466, 198));
    // A minimum and a maximum equal to the size are what keep the user from resizing the window.
    QCOMPARE(w.minimumSize(), QSize(466, 198));
    QCOMPARE(w.maximumSize(), QSize(466, 198));
    // This matches the number of rows in lines_data(), so a label added without a row is noticed
    // here.
    QCOMPARE(w.findChildren<QLabel*>().size(), 5);
}

void TestFrmHelp::lines_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("designed");  // twips
    QTest::addColumn<bool>("bold");
    // At 15 twips a pixel this line starts at (8, 8) and is designed 449 px wide and 17 px high:
    // 120 / 15, 6735 / 15 and 255 / 15.
    QTest::newRow("lblInfo") << "lblInfo"
                             << QStringLiteral(
                                    "Program iz koordinat določi ustrezni list TTN5, TK25 in stran Atlasa Slovenije.")
                             << QRect(120, 120, 6735, 255) << true;
    QTest::newRow("lblKoordinate")
        << "lblKoordinate"
        << QStringLiteral("- koordinate morajo biti podane v metrih brez oznake con (npr. 456443.56, 89766.78)")
        << QRect(360, 360, 6255, 255) << false;
    QTest::newRow("lblTTN10")
        << "lblTTN10"
        << QStringLiteral("- sekcijo TTN10 se iz TTN5 določi tako, da se od spodnje (lihe) št. sekcije odšteje 18")
        << QRect(360, 600, 6255, 255) << false;
    QTest::newRow("lblOpozorilo")
        << "lblOpozorilo"
        << QStringLiteral("- program zaenkrat ne podpira listov v skrajnem SV delu Slovenije (J,K,L in 28,29)!")
        << QRect(360, 840, 5775, 255) << false;
    QTest::newRow("lblNovAtlas") << "lblNovAtlas" << QStringLiteral("- strani Atlasa Slovenije so iz 4. izdaje (2005)")
                                 << QRect(360, 1080, 5775, 255) << false;
}

void TestFrmHelp::lines() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, designed);
    QFETCH(bool, bold);
    FrmHelp w;
    auto* label = w.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().pointSizeF(), 8.25);
    QCOMPARE(label->font().family(), toolkit::defaultFont().family());

    const QRect at = label->geometry();
    QCOMPARE(at.topLeft(), QPoint(toolkit::px(designed.left()), toolkit::px(designed.top())));
    QCOMPARE(at.height(), 17);
    // At least its designed width; wider only as far as the text needs and the window allows.
    const int needed = label->fontMetrics().horizontalAdvance(text);
    QVERIFY2(at.width() >= toolkit::px(designed.width()), qPrintable(QString::number(at.width())));
    QVERIFY(at.right() < w.width());
    // QRect::right() is left + width - 1, so a label that reaches the edge of the 466 px window
    // ends at 465. A label wider than designed must either be exactly as wide as its text or end
    // there.
    if (at.width() > toolkit::px(designed.width())) QVERIFY(at.width() == needed || at.right() == w.width() - 1);
    // The needed width comes from the label's own font metrics, so the bold line is measured in
    // bold. A failure prints both widths.
    QVERIFY2(needed <= at.width(), qPrintable(QStringLiteral("needs %1 px, has %2").arg(needed).arg(at.width())));
    // The mask drops the vertical bits, which alignment() returns together with the horizontal
    // ones.
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

void TestFrmHelp::textsCannotBeSelectedOrEdited() {
    FrmHelp w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (QLabel* label : w.findChildren<QLabel*>()) {
        const QString before = label->text();
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // Dragging from one end to the other at mid-height of the 17 px label would select the
        // text if the label allowed selection by mouse.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, 8));
        QTest::mouseMove(label, QPoint(label->width() - 2, 8));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 2, 8));
        QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(20, 8));
        QTest::keyClicks(label, "abc");
        // In an editable text, Ctrl+A and then Backspace would clear the line, and the comparison
        // with the saved text would show it.
        QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(label, Qt::Key_Backspace);
        QVERIFY(!label->hasSelectedText());
        QCOMPARE(label->text(), before);
    }
}

QTEST_MAIN(TestFrmHelp)
#include "tst_frmhelp.moc"
