// The main window on the offscreen platform: its design, focus order, keys, the "OK"
// road (answers and rejections) and the stay-on-top option pair.

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

#include "finder/FindSheets.h"
#include "mainwin/FrmVelvra.h"
#include "toolkit/Toolkit.h"

namespace {

// The order is relied on elsewhere: resultTexts() answers in it, success_data() lists its expected
// texts in it and answersWhole() pairs it by index with the finder's texts. X comes before Y, so
// the first text is the X answer.
const char* const kResultLabels[] = {"lblXXst",      "lblYYst",     "lblTTNout",    "lblTK25out",
                                     "lblTK25Sifra", "lblAtlasout", "lblAtlasNaziv"};

// One title serves both rejections; the prompt alone tells which coordinate was refused.
const QString kTitle = QStringLiteral("Napačna vrednost koordinate!");
// Both limits are themselves valid; rejection_data() tries 380699 and 567501, one step outside
// each.
const QString kPromptY =
    QStringLiteral("Koordinata v smeri V-Z mora biti brez oznake cone in med 380700 in 567500!");
// Here the nearest rejected values are 29999 and 175001, while success_data() has 30000 accepted.
const QString kPromptX =
    QStringLiteral("Koordinata v smeri S-J mora biti brez oznake cone in med 30000 in 175000!");

// What a test saw of the modal message box it closed.
struct SeenBox {
    // Stays false when no message box came, which is how the tests recognise an accepted pair.
    bool shown = false;
    // The last two hold the coordinate boxes' texts while the message is still up, which tells
    // clearing after the message from clearing before it.
    QString title, text, yWhileShown, xWhileShown;
    // Minus one means not recorded, as distinct from a box without buttons.
    int buttonCount = -1;
    QString buttonText;
    // Starts at a value other than the NoIcon that rejection() expects, so a field left unrecorded
    // cannot pass.
    QMessageBox::Icon icon = QMessageBox::Information;
    bool pixmapEmpty = false;
    // Kept for comparing with the window under test; it is not owned.
    QWidget* parent = nullptr;
    bool modal = false;
};

}  // namespace

// Qt Test calls the private slots by name: initTestCase() once, then init() and cleanup() around
// each test function and each of its data rows. A slot ending in _data fills the table for the
// test of the same name. The tests reach controls by object name through control() and work the
// window as a user would, with pressOk() for the "OK" button and walkFocus() for the Tab key.
class TestFrmVelvra : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void design_data();
    void design();
    void window();
    void startState();
    void tabOrder_data();
    void tabOrder();
    void tabStopStaysOnSelectedOption();
    void enterAndEscapeDoNothing();
    void enterPressesFocusedButton();
    void answersWhole();
    void captionsWhole();
    void accessibleNames();
    void rejection_data();
    void rejection();
    void success_data();
    void success();
    void optionPair();
    void optionPairByKeyboard();

  private:
    // Looks the control up by object name and class together, so a control of the right name but
    // another class counts as missing. A miss gives null after a warning. The window owns the
    // result, which is valid until cleanup().
    template <class T>
    T* control(const char* name) const {
        T* c = w->findChild<T*>(QLatin1String(name));
        if (!c) qWarning("no control %s", name);
        return c;
    }
    // Looked up afresh at each call, because init() replaces the window between tests.
    QLineEdit* txtYkm() const { return control<QLineEdit>("txtYkm"); }
    QLineEdit* txtXkm() const { return control<QLineEdit>("txtXkm"); }
    QStringList resultTexts() const;
    void showAndActivate();
    // Types the pair, presses "OK" and, when a message box comes, records and closes it.
    SeenBox pressOk(const QString& y, const QString& x);
    QStringList walkFocus(Qt::KeyboardModifiers modifiers, int steps);

    // The window under test; no state of it carries over from one data row to the next.
    std::unique_ptr<FrmVelvra> w;
};

// The fonts have to be in place before the first window is built, since the tests measure texts
// and check font families.
void TestFrmVelvra::initTestCase() { toolkit::installFonts(); }

void TestFrmVelvra::init() { w = std::make_unique<FrmVelvra>(); }

// Destroys the window before the next init(). Otherwise the new window would be built while the
// old one still existed, as the assignment there constructs first and releases afterwards.
void TestFrmVelvra::cleanup() { w.reset(); }

// Texts in the order of kResultLabels, with blanks kept, so leading and trailing padding counts in
// comparisons.
QStringList TestFrmVelvra::resultTexts() const {
    QStringList texts;
    for (const char* name : kResultLabels) texts << control<QLabel>(name)->text();
    return texts;
}

// Tests of focus and keys start here, because QApplication::focusWidget() reports nothing until
// one of the application's windows is active.
void TestFrmVelvra::showAndActivate() {
    w->show();
    // Wait for exposure first: a request to activate a window that is not yet on screen can be
    // lost.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

// Gives back a record whose shown field says whether the pair was refused. The typed texts replace
// what the boxes held, and the click is a real mouse click on "OK".
SeenBox TestFrmVelvra::pressOk(const QString& y, const QString& x) {
    txtYkm()->setText(y);
    txtXkm()->setText(x);
    SeenBox seen;
    // The box runs its own event loop inside the click; look for it from there, and
    // close it whatever it shows so that a wrong box cannot hang the test.
    std::function<void(int)> look = [&](int triesLeft) {
        // Null both when nothing modal is open and when the modal widget is something other than a
        // message box.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0) QTimer::singleShot(10, w.get(), [&look, triesLeft] { look(triesLeft - 1); });
            return;
        }
        // Everything is read before the box is closed, because closing it lets the window go on
        // and change the coordinate boxes.
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.yWhileShown = txtYkm()->text();
        seen.xWhileShown = txtXkm()->text();
        seen.buttonCount = static_cast<int>(box->buttons().size());
        // The ampersand marks a keyboard shortcut and is no part of the visible caption: "&OK" is
        // recorded as "OK".
        if (!box->buttons().isEmpty())
            seen.buttonText = box->buttons().first()->text().remove(QLatin1Char('&'));
        seen.icon = box->icon();
        seen.pixmapEmpty = box->iconPixmap().isNull();
        seen.parent = box->parentWidget();
        seen.modal = box->isModal();
        // Closes the box the way a user does if it has a button; done() ends the loop of one that
        // has none.
        if (!box->buttons().isEmpty())
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        else
            box->done(0);
    };
    // Has to be queued before the click, which does not return while a modal box is open.
    QTimer::singleShot(0, w.get(), [&look] { look(100); });
    QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton);
    // Delivers what the click left in the event queue, so that the caller sees a settled window.
    QApplication::processEvents();
    return seen;
}

// Presses Tab the given number of times and lists the control reached after each press. The list
// is shorter than asked if the focus gets lost, so a comparison with the expected stops fails
// instead of the walk crashing.
QStringList TestFrmVelvra::walkFocus(Qt::KeyboardModifiers modifiers, int steps) {
    QStringList visited;
    for (int i = 0; i < steps; ++i) {
        QWidget* from = QApplication::focusWidget();
        if (!from) break;
        // With the Shift modifier Qt takes this same key as a step backwards.
        QTest::keyClick(from, Qt::Key_Tab, modifiers);
        QWidget* to = QApplication::focusWidget();
        // A lost focus still gets an entry, which shows at which step it happened.
        visited << (to ? to->objectName() : QStringLiteral("(none)"));
    }
    return visited;
}

// Every control of the design, its kind, caption, place in twips and font. Positions
// are divided by 15 here, independently of the toolkit, to check the conversion too.
void TestFrmVelvra::design_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    // The rectangle merely carries four numbers in twips; design() turns them into pixels.
    QTest::addColumn<QRect>("twips");  // left, top, width, height
    QTest::addColumn<QString>("font");

    const QString frame = QStringLiteral("frmModalnost"), win = QStringLiteral("frmVelvra");
    // The row's name doubles as the object name by which design() finds the control, so it must
    // match exactly, case included ("cmdkartaTK"). The values have to be streamed in the order of
    // the columns above.
    auto row = [&](const char* name, const char* kind, const QString& parent, const QString& caption, int l,
                   int t, int wd, int h, const char* font) {
        QTest::newRow(name) << QString::fromLatin1(kind) << parent << caption << QRect(l, t, wd, h)
                            << QString::fromLatin1(font);
    };
    row("lblNapis", "QLabel", win, "GK koordinati (v metrih, brez oznake con):", 120, 120, 3615, 255, "bold");
    row("frmModalnost", "QGroupBox", win, "Okno na vrhu?", 6000, 240, 1575, 1095, "bold");
    // Places of the two options count from the corner of their frame, not of the window: 120, 360
    // twips is 8, 24 pixels inside the frame.
    row("optNaVrhu", "QRadioButton", frame, "Na vrhu", 120, 360, 1095, 255, "default");
    row("optNavadno", "QRadioButton", frame, "Navadno", 120, 720, 1095, 255, "default");
    row("cmdHelp", "QPushButton", win, QStringLiteral("Pomoč"), 4440, 360, 1215, 375, "default");
    row("lblY1", "QLabel", win, "Y", 120, 600, 255, 255, "bold");
    // Go by the captions here: lblX stands beside the "Y" of lblY1, and lblY further down beside
    // the "X" of lblX1.
    row("lblX", "QLabel", win, "(smer V-Z):", 360, 600, 855, 255, "default");
    row("txtYkm", "QLineEdit", win, "", 1320, 600, 855, 285, "default");
    row("cmdOK", "QPushButton", win, "OK", 2760, 840, 1095, 375, "bold");
    row("cmdKartaTTN", "QPushButton", win, "Karte TTN", 4440, 840, 1215, 375, "default");
    row("lblX1", "QLabel", win, "X", 120, 960, 255, 255, "bold");
    row("lblY", "QLabel", win, "(smer S-J):", 360, 960, 855, 255, "default");
    row("txtXkm", "QLineEdit", win, "", 1320, 960, 855, 285, "default");
    // 15 twips make the line one pixel high. Its 7800 twips are 520 pixels, two more than the
    // window's 518, so it reaches the right edge.
    row("Line1", "QFrame", win, "", 0, 1680, 7800, 15, "default");
    row("lblYY", "QLabel", win, "Y:", 120, 1920, 1215, 255, "default");
    // The rows marked "fixed" are exactly the labels of kResultLabels.
    row("lblYYst", "QLabel", win, "", 1560, 1920, 1575, 255, "fixed");
    row("cmdKartaTTN5", "QPushButton", win, "Karte TTN5", 3960, 1920, 1095, 375, "default");
    row("cmdKarteTTN10", "QPushButton", win, "Karte TTN10", 5160, 1920, 1095, 375, "default");
    row("cmdkartaTK", "QPushButton", win, "Karte TK25", 6360, 1920, 1095, 375, "default");
    row("lblXX", "QLabel", win, "X:", 120, 2280, 1215, 255, "default");
    row("lblXXst", "QLabel", win, "", 1560, 2280, 1575, 255, "fixed");
    row("lblTTN", "QLabel", win, "List TTN5:", 120, 2640, 1215, 255, "default");
    row("lblTTNout", "QLabel", win, "", 1680, 2640, 5775, 255, "fixed");
    row("lblTK25", "QLabel", win, "List TK25:", 120, 3000, 1215, 255, "default");
    row("lblTK25Sifra", "QLabel", win, "", 1680, 3000, 1095, 255, "fixed");
    row("lblTK25out", "QLabel", win, "", 2880, 3000, 4575, 255, "fixed");
    row("lblAtlas", "QLabel", win, "List Atlas SLO:", 120, 3360, 1215, 255, "default");
    row("lblAtlasout", "QLabel", win, "", 1680, 3360, 1095, 255, "fixed");
    row("lblAtlasNaziv", "QLabel", win, "", 2880, 3360, 4455, 255, "fixed");
}

// Checks one control per data row: first what all kinds share, then what its own kind needs, then
// the font. The window is not shown for this.
void TestFrmVelvra::design() {
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(QString, font);

    QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(c);
    // The exact class is wanted: a subclass with its own Q_OBJECT would report another name and
    // fail.
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), kind);
    QCOMPARE(c->parentWidget()->objectName(), parent);
    // The window is still hidden, so isVisible() would be false for all controls. This asks
    // whether the control would appear along with the window.
    QVERIFY(c->isVisibleTo(w.get()));
    QVERIFY(c->isEnabled());

    // Guards the divisions below, which would silently drop a remainder.
    QVERIFY(twips.x() % 15 == 0 && twips.y() % 15 == 0 && twips.width() % 15 == 0 &&
            twips.height() % 15 == 0);
    // For cmdOK, 2760, 840, 1095, 375 becomes 184, 56, 73, 25.
    const QRect designed(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    if (std::find(std::begin(kResultLabels), std::end(kResultLabels), c->objectName()) !=
        std::end(kResultLabels)) {
        // Result labels may grow to the right for their longest text; nothing else moves.
        QCOMPARE(c->pos(), designed.topLeft());
        QCOMPARE(c->height(), designed.height());
        QVERIFY(c->width() >= designed.width());
    } else {
        QCOMPARE(c->geometry(), designed);
    }

    // The label has to be tried before the plain frame at the end of the chain, since QLabel is
    // itself a QFrame.
    if (auto* label = qobject_cast<QLabel*>(c)) {
        QCOMPARE(label->text(), caption);
        // Plain text keeps Qt from guessing at markup in what a label is given.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!label->wordWrap());
        QVERIFY(label->alignment() & Qt::AlignLeft);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* button = qobject_cast<QPushButton*>(c)) {
        QCOMPARE(button->text(), caption);
        // Either flag could let Enter in a text box press this button; enterAndEscapeDoNothing()
        // relies on both being off.
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    } else if (auto* option = qobject_cast<QRadioButton*>(c)) {
        QCOMPARE(option->text(), caption);
        // Under a common parent this makes selecting one option clear the other.
        QVERIFY(option->autoExclusive());
    } else if (auto* group = qobject_cast<QGroupBox*>(c)) {
        QCOMPARE(group->title(), caption);
        // The frame itself is no Tab stop, in line with the stops listed in tabOrder_data().
        QCOMPARE(group->focusPolicy(), Qt::NoFocus);
    } else if (auto* box = qobject_cast<QLineEdit*>(c)) {
        QVERIFY(box->text().isEmpty());
        QVERIFY(box->hasFrame());
    } else {
        // Whatever matched no kind above must be the separating line; a control of a new kind
        // fails here.
        auto* line = qobject_cast<QFrame*>(c);
        QVERIFY(line);
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->frameShadow(), QFrame::Plain);
        QCOMPARE(line->lineWidth(), 1);
        QCOMPARE(line->focusPolicy(), Qt::NoFocus);
    }

    // This is the font as requested: the family and size below do not tell which face was really
    // found.
    const QFont f = c->font();
    if (font == QLatin1String("fixed")) {
        QCOMPARE(f.family(), QStringLiteral("Courier New"));
        QCOMPARE(f.pointSizeF(), 9.75);
        QVERIFY(!f.bold());
        // QFontInfo describes the face in use, so a proportional substitute for the requested
        // family fails here.
        QVERIFY(QFontInfo(f).fixedPitch());
    } else {
        QCOMPARE(f.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(f.pointSizeF(), 8.25);
        // "default" and "bold" share family and size and differ in weight alone.
        QCOMPARE(f.bold(), font == QLatin1String("bold"));
    }
}

// Checks the window's own properties first while hidden and then, once shown, its size and place.
void TestFrmVelvra::window() {
    QCOMPARE(w->objectName(), QStringLiteral("frmVelvra"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Velvra iz koordinat"));
    QVERIFY(w->isWindow());
    QVERIFY(!w->parentWidget());
    const Qt::WindowFlags flags = w->windowFlags();
    // The mask leaves the type bits alone, so a dialog or tool window would fail although it
    // shares some of the hints.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowStaysOnTopHint));
    // Client area 7770 x 3825 twips, and the user cannot change it.
    QCOMPARE(w->minimumSize(), QSize(518, 255));
    // Equal minimum and maximum fix the size: 7770 / 15 = 518 and 3825 / 15 = 255.
    QCOMPARE(w->maximumSize(), QSize(518, 255));
    // As many as design_data() has rows, the two options inside the frame included. A control
    // added to the window without a row is noticed here.
    QCOMPARE(w->findChildren<QWidget*>().size(), 29);
    QCOMPARE(w->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    // The icon shown is main.ico, pixel for pixel.
    const QImage ico(QStringLiteral(":/main.ico"));
    // Without this an icon missing on both sides could compare as equal.
    QVERIFY(!ico.isNull());
    // Images of different pixel formats compare as unequal even when they look the same, so both
    // are brought to one format.
    QCOMPARE(w->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             ico.convertToFormat(QImage::Format_ARGB32));

    showAndActivate();
    QCOMPARE(w->size(), QSize(518, 255));
    const QRect area = w->screen()->availableGeometry();
    // Halving an odd size such as 255 rounds, so the centres may lie one pixel apart.
    QVERIFY(qAbs(w->geometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(w->geometry().center().y() - area.center().y()) <= 1);
}

// What the user meets before touching anything: the focus in the Y box, nothing filled in and the
// window not kept on top.
void TestFrmVelvra::startState() {
    showAndActivate();
    QCOMPARE(QApplication::focusWidget(), txtYkm());
    QVERIFY(txtYkm()->text().isEmpty());
    QVERIFY(txtXkm()->text().isEmpty());
    for (const QString& text : resultTexts()) QVERIFY(text.isEmpty());
    QVERIFY(control<QRadioButton>("optNavadno")->isChecked());
    QVERIFY(!control<QRadioButton>("optNaVrhu")->isChecked());
    // The native window's own flag is asked. Its handle exists once the window has been shown, not
    // before.
    QVERIFY(!w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

// Each list names the stops reached after leaving txtYkm and ends with the return to it, one full
// circle of nine presses.
void TestFrmVelvra::tabOrder_data() {
    QTest::addColumn<bool>("onTop");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("visited");

    // The pair of options takes a single place in the circle, held by the selected one.
    const QStringList forwards = {"txtXkm",     "cmdOK",        "cmdHelp",       "cmdKartaTTN", "optNavadno",
                                  "cmdkartaTK", "cmdKartaTTN5", "cmdKarteTTN10", "txtYkm"};
    // The reversed list begins with txtYkm, the starting point and not a stop reached, so it moves
    // to the end. The result runs from cmdKarteTTN10 through cmdOK and txtXkm back to txtYkm.
    QStringList back = forwards;
    std::reverse(back.begin(), back.end());
    back.removeFirst();
    back << QStringLiteral("txtYkm");
    QStringList forwardsOnTop = forwards;
    // Index 4 is optNavadno in the forward list. In the backward list it stands elsewhere and is
    // looked up by name.
    forwardsOnTop.replace(4, QStringLiteral("optNaVrhu"));
    QStringList backOnTop = back;
    backOnTop.replace(backOnTop.indexOf(QStringLiteral("optNavadno")), QStringLiteral("optNaVrhu"));

    QTest::newRow("Tab, Navadno selected") << false << false << forwards;
    QTest::newRow("Shift+Tab, Navadno selected") << false << true << back;
    QTest::newRow("Tab, Na vrhu selected") << true << false << forwardsOnTop;
    QTest::newRow("Shift+Tab, Na vrhu selected") << true << true << backOnTop;
}

void TestFrmVelvra::tabOrder() {
    QFETCH(bool, onTop);
    QFETCH(bool, backwards);
    QFETCH(QStringList, visited);

    showAndActivate();
    if (onTop) QTest::mouseClick(control<QRadioButton>("optNaVrhu"), Qt::LeftButton);
    QVERIFY(control<QRadioButton>("optNaVrhu")->isChecked() == onTop);
    // The click on the option has taken the focus with it, so the walk is put back to its starting
    // point.
    txtYkm()->setFocus();
    QCOMPARE(QApplication::focusWidget(), txtYkm());
    // As many steps as stops, so the walk ends on txtYkm and the second round can start from
    // there.
    QCOMPARE(walkFocus(backwards ? Qt::ShiftModifier : Qt::NoModifier, static_cast<int>(visited.size())),
             visited);
    // A second round goes the same way.
    QCOMPARE(walkFocus(backwards ? Qt::ShiftModifier : Qt::NoModifier, static_cast<int>(visited.size())),
             visited);
}

// A press on the unselected option that is dragged off selects nothing and leaves the
// focus there; the pair's Tab stop must still be on the selected option afterwards.
void TestFrmVelvra::tabStopStaysOnSelectedOption() {
    showAndActivate();
    auto* naVrhu = control<QRadioButton>("optNaVrhu");
    QTest::mousePress(naVrhu, Qt::LeftButton);
    // The point counts from the option's own corner, so the button is released well outside it and
    // no click results.
    QTest::mouseRelease(naVrhu, Qt::LeftButton, {}, QPoint(-40, -40));
    QCOMPARE(QApplication::focusWidget(), naVrhu);
    QVERIFY(!naVrhu->isChecked());
    // One step leaves the pair altogether and does not stop at the other option.
    QCOMPARE(walkFocus(Qt::NoModifier, 1), QStringList{"cmdkartaTK"});
    // Going back enters the pair at the selected option, not at the one that had the focus last.
    QCOMPARE(walkFocus(Qt::ShiftModifier, 1), QStringList{"optNavadno"});
}

void TestFrmVelvra::enterAndEscapeDoNothing() {
    showAndActivate();
    // Return is the key of the main block and Enter that of the keypad; Qt reports them as
    // different keys.
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
    for (QLineEdit* box : {txtYkm(), txtXkm()}) {
        // A valid pair is typed on purpose: if a key did press "OK", the results would fill and
        // the boxes would empty, and the checks below would see it.
        txtYkm()->setText(QStringLiteral("460000"));
        txtXkm()->setText(QStringLiteral("100000"));
        box->setFocus();
        for (Qt::Key key : keys) {
            QTest::keyClick(box, key);
            QApplication::processEvents();
            QVERIFY(!QApplication::activeModalWidget());
            // Catches Escape closing the window, as it does in a standard dialog.
            QVERIFY(w->isVisible());
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(txtYkm()->text(), QStringLiteral("460000"));
            QCOMPARE(txtXkm()->text(), QStringLiteral("100000"));
            for (const QString& text : resultTexts()) QVERIFY2(text.isEmpty(), qPrintable(text));
        }
    }
}

// Enter on a focused button presses it, as Space does, and only that button; no button
// becomes the default, so Enter in a text box still presses nothing afterwards.
void TestFrmVelvra::enterPressesFocusedButton() {
    showAndActivate();
    const QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 6);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // One spy per button, in the order of the buttons list, so that counts can be compared by
    // index.
    for (QPushButton* b : buttons) spies.push_back(std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
    auto clicks = [&] {
        QList<int> counts;
        for (const auto& spy : spies) counts << static_cast<int>(spy->count());
        return counts;
    };

    // Running totals, not reset between keys: the first button stands at 3 after its three keys
    // with the others still at 0, and at the end all six stand at 3.
    QList<int> expected(buttons.size(), 0);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            // An earlier press may have brought another window to the front, and the focus set
            // below needs this one active.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            // "OK" with a valid pair, so that no message box waits for an answer.
            txtYkm()->setText(QStringLiteral("460000"));
            txtXkm()->setText(QStringLiteral("100000"));
            buttons[i]->setFocus();
            QTest::keyClick(buttons[i], key);
            QApplication::processEvents();
            ++expected[i];
            // Comparing the whole list also catches a key that pressed some other button as well.
            QVERIFY2(clicks() == expected, qPrintable(buttons[i]->objectName()));
            QVERIFY(!buttons[i]->isDown());
        }
    }
    // Asked again after every button has had the focus, since Qt can turn an auto-default button
    // into the default one when it is focused.
    for (QPushButton* b : buttons)
        QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    for (QLineEdit* box : {txtYkm(), txtXkm()}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape);
    }
    // Still three each: the keys sent to the text boxes reached no button.
    QCOMPARE(clicks(), expected);

    // Enter on "OK" answers as a click does.
    txtYkm()->setText(QStringLiteral("460000"));
    txtXkm()->setText(QStringLiteral("100000"));
    control<QPushButton>("cmdOK")->setFocus();
    QTest::keyClick(control<QPushButton>("cmdOK"), Qt::Key_Return);
    // The X label comes first. 100000 is answered as 5100000, that is 5000000 more, behind a
    // blank.
    QCOMPARE(resultTexts().first(), QStringLiteral(" 5100000"));
    // After an answer the focus goes back to the Y box, ready for the next pair.
    QCOMPARE(QApplication::focusWidget(), txtYkm());

    // Closes what the presses above may have left open, so that no other window stays active for
    // the tests that follow.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != w.get()) top->close();
}

// Each result label holds the longest text the finder can write into it, whole, and
// stands clear of every other control.
void TestFrmVelvra::answersWhole() {
    const SheetResult longest = LongestResultTexts();
    // In step with kResultLabels, X before Y and the sheet's name before its code. Changing one
    // list means changing the other.
    const std::string* texts[] = {&longest.xText,    &longest.yText,     &longest.ttn5,     &longest.tk25Name,
                                  &longest.tk25Code, &longest.atlasPage, &longest.atlasName};
    for (std::size_t i = 0; i < std::size(kResultLabels); ++i) {
        const QLabel* label = control<QLabel>(kResultLabels[i]);
        const QString text = QString::fromStdString(*texts[i]);
        QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
                 qPrintable(label->objectName() + ": " + text));
        // Only direct children share the label's coordinate system; the options inside the frame
        // are covered by the frame's own rectangle.
        for (const QWidget* other : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == label) continue;
            QVERIFY2(!label->geometry().intersects(other->geometry()),
                     qPrintable(label->objectName() + " overlaps " + other->objectName()));
        }
        // right() is the last pixel inside the rectangle, so it has to be smaller than the width.
        QVERIFY(label->geometry().right() < w->width());
    }
    // The coordinates have room up to "Karte TTN5" and need more than their design.
    QCOMPARE(longest.yText, std::string(" 5460000.12345679"));
    // The designed width is 1575 / 15 = 105 pixels. "Karte TTN5" begins at 3960 / 15 = 264 and the
    // labels at 104, which leaves them at most 160.
    for (const char* name : {"lblYYst", "lblXXst"}) {
        QVERIFY(control<QLabel>(name)->width() > 1575 / 15);
        QVERIFY(control<QLabel>(name)->geometry().right() < 3960 / 15);
    }
}

// Every caption fits its control in the fonts at hand: a face or size that clips one
// fails here.
void TestFrmVelvra::captionsWhole() {
    int checked = 0;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // Measured in the control's own font, since bold captions run wider than the default ones.
        const QFontMetrics fm(c->font());
        const QString name = c->objectName();
        QStyle* style = c->style();
        if (auto* label = qobject_cast<QLabel*>(c)) {
            // Result labels are still empty and pass trivially here; answersWhole() measures them
            // with text.
            QVERIFY2(fm.horizontalAdvance(label->text()) <= label->contentsRect().width(), qPrintable(name));
            QVERIFY2(fm.height() <= label->contentsRect().height(), qPrintable(name));
        } else if (auto* button = qobject_cast<QPushButton*>(c)) {
            // The text with the style's own margin, inside the frame.
            QStyleOptionButton opt;
            // Takes size, state and font from the widget; without them the style would work out
            // its rectangles for an empty control.
            opt.initFrom(button);
            opt.text = button->text();
            const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
            const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &opt, button);
            QVERIFY2(fm.horizontalAdvance(button->text()) + margin <= contents.width(), qPrintable(name));
            QVERIFY2(fm.height() <= contents.height(), qPrintable(name));
        } else if (auto* option = qobject_cast<QRadioButton*>(c)) {
            QStyleOptionButton opt;
            opt.initFrom(option);
            opt.text = option->text();
            // The space left for the text once the style has placed the round indicator.
            const QRect contents = style->subElementRect(QStyle::SE_RadioButtonContents, &opt, option);
            QVERIFY2(fm.horizontalAdvance(option->text()) <= contents.width(), qPrintable(name));
            QVERIFY2(contents.right() < option->width() && fm.height() <= option->height(), qPrintable(name));
        } else if (auto* group = qobject_cast<QGroupBox*>(c)) {
            QStyleOptionGroupBox opt;
            opt.initFrom(group);
            opt.text = group->title();
            // Names the parts the frame is made of, so that the style places the title as it does
            // when painting.
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title =
                style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
            QVERIFY2(fm.horizontalAdvance(group->title()) <= title.width(), qPrintable(name));
            QVERIFY2(title.left() >= 0 && title.right() < group->width(), qPrintable(name));
        } else {
            // Passes over the two text boxes and the line, which have no caption.
            continue;
        }
        ++checked;
    }
    // Without the count, a control whose kind is not recognised would be passed over and the test
    // would still succeed.
    QCOMPARE(checked, 26);  // 17 labels, 6 buttons, 2 options and the frame
}

// A screen reader names the coordinate boxes after their captions and reads every other
// control's own text; nothing drawn changes for it.
void TestFrmVelvra::accessibleNames() {
    showAndActivate();
    // Asks the accessibility interface for the name, as a screen reader does. The substitute text
    // makes a missing interface fail the comparison instead of crashing.
    auto nameOf = [](QWidget* c) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        return a ? a->text(QAccessible::Name) : QStringLiteral("(no interface)");
    };
    QCOMPARE(nameOf(txtYkm()), QStringLiteral("Y (smer V-Z)"));
    QCOMPARE(nameOf(txtXkm()), QStringLiteral("X (smer S-J)"));
    // The names must not come from text in the boxes or from a placeholder, either of which would
    // be visible.
    for (QLineEdit* box : {txtYkm(), txtXkm()}) {
        QVERIFY(box->text().isEmpty());
        QVERIFY(box->placeholderText().isEmpty());
    }
    const char* captioned[][2] = {{"cmdOK", "OK"},
                                  {"cmdHelp", "Pomoč"},
                                  {"cmdKartaTTN", "Karte TTN"},
                                  {"cmdKartaTTN5", "Karte TTN5"},
                                  {"cmdKarteTTN10", "Karte TTN10"},
                                  {"cmdkartaTK", "Karte TK25"},
                                  {"optNaVrhu", "Na vrhu"},
                                  {"optNavadno", "Navadno"},
                                  {"lblNapis", "GK koordinati (v metrih, brez oznake con):"},
                                  {"lblX", "(smer V-Z):"},
                                  {"lblTTN", "List TTN5:"}};
    // Looked up as plain QWidget, since the list mixes buttons, options and labels.
    for (const auto& [name, text] : captioned)
        QCOMPARE(nameOf(control<QWidget>(name)), QString::fromUtf8(text));
    // A result label reads what it shows.
    QVERIFY(!pressOk(QStringLiteral("460000"), QStringLiteral("100000")).shown);
    QCOMPARE(nameOf(control<QWidget>("lblTTNout")), QStringLiteral("LJUBLJANA-SEVER E24-43"));
}

// Eight refused pairs, each run on a fresh window and again after a valid answer, sixteen rows in
// all. The second round shows what a refusal does to results already on display.
void TestFrmVelvra::rejection_data() {
    QTest::addColumn<bool>("afterSuccess");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("focus");

    const QString Y = QStringLiteral("txtYkm"), X = QStringLiteral("txtXkm");
    for (bool after : {false, true}) {
        const char* when = after ? ", after a result" : ", at start";
        auto row = [&](const char* name, const char* y, const char* x, const QString& prompt,
                       const QString& focus) {
            // The suffix keeps the row names of the two rounds apart.
            QTest::newRow(qPrintable(QString::fromLatin1(name) + QLatin1String(when)))
                << after << QString::fromUtf8(y) << QString::fromUtf8(x) << prompt << focus;
        };
        row("Y below its range, X valid", "380699", "100000", kPromptY, Y);
        row("Y above its range, X valid", "567501", "100000", kPromptY, Y);
        // Y is judged before X: with both wrong, the message and the focus concern Y, here and in
        // the next row.
        row("both empty", "", "", kPromptY, Y);
        row("both out: Y named", "1", "1", kPromptY, Y);
        row("Y not a number", "Šentvid", "100000", kPromptY, Y);
        row("X below its range", "460000", "29999", kPromptX, X);
        row("X above its range", "460000", "175001", kPromptX, X);
        row("X not a number", "460000", "<b>x</b>", kPromptX, X);
    }
}

// Follows a refusal through: the message with the typed texts still in place, then both boxes
// emptied, the focus in the box at fault and the results as they were.
void TestFrmVelvra::rejection() {
    QFETCH(bool, afterSuccess);
    QFETCH(QString, y);
    QFETCH(QString, x);
    QFETCH(QString, prompt);
    QFETCH(QString, focus);

    showAndActivate();
    if (afterSuccess) QVERIFY(!pressOk(QStringLiteral("460000"), QStringLiteral("100000")).shown);
    const QStringList before = resultTexts();
    // Makes sure of the starting point: results on display exactly when a valid pair went first,
    // as otherwise the last comparison would prove little.
    QCOMPARE(before.first().isEmpty(), !afterSuccess);

    const SeenBox seen = pressOk(y, x);
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.text, prompt);
    QCOMPARE(seen.buttonCount, 1);
    QCOMPARE(seen.buttonText, QStringLiteral("OK"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QVERIFY(seen.pixmapEmpty);
    QCOMPARE(seen.parent, w.get());
    QVERIFY(seen.modal);
    // The boxes are emptied after the message is closed, not before, so the user can still read
    // what was typed.
    QCOMPARE(seen.yWhileShown, y);
    QCOMPARE(seen.xWhileShown, x);

    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(txtYkm()->text().isEmpty());
    QVERIFY(txtXkm()->text().isEmpty());
    // After a modal box no window is active here, so ask the window where its focus is.
    QCOMPARE(w->focusWidget()->objectName(), focus);
    // A refused pair neither clears nor changes an earlier answer.
    QCOMPARE(resultTexts(), before);
}

// The first two columns are a pair entered beforehand to leave an answer in the labels; empty
// means that the tested pair is the first.
void TestFrmVelvra::success_data() {
    QTest::addColumn<QString>("beforeY");
    QTest::addColumn<QString>("beforeX");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QStringList>("labels");  // lblXXst .. lblAtlasNaziv

    // In the order of kResultLabels. The names are padded with blanks: 7 letters and 14 blanks
    // make 21 for the TK25 sheet, 15 characters and 7 blanks make 22 for the atlas sheet.
    const QStringList ljubljana = {" 5100000",
                                   " 5460000",
                                   "LJUBLJANA-SEVER E24-43",
                                   QStringLiteral("ŠENTVID") + QString(14, QLatin1Char(' ')),
                                   "012-4-4",
                                   "str. 121",
                                   "LJUBLJANA ZAHOD" + QString(7, QLatin1Char(' '))};
    QTest::newRow("full result") << QString() << QString() << "460000"
                                 << "100000" << ljubljana;
    // Eight decimals: the longest coordinate texts, shown whole.
    QStringList decimals = ljubljana;
    // Just the two coordinates differ, X at index 0 and Y at index 1; the sheets stay those of the
    // pair without decimals.
    decimals[0] = " 5100000.98765432";
    decimals[1] = " 5460000.12345679";
    QTest::newRow("coordinates with eight decimals") << QString() << QString() << "460000.12345679"
                                                     << "100000.98765432" << decimals;
    // Both values are the lower limits, so the pair is accepted and its coordinates are answered.
    // With no sheet for it, the TTN5 label shows a dash, the names and the code are empty and
    // "str. " stands without a number. The earlier answer makes any leftover text visible.
    QTest::newRow("unsupported cell after a full result")
        << "460000"
        << "100000"
        << "380700"
        << "30000" << QStringList{" 5030000", " 5380700", "-", "", "", "str. ", ""};
    // Past Qt's default limit of 32767 characters a box would keep only the blanks.
    QTest::newRow("coordinate after 40000 blanks")
        << QString() << QString() << QString(40000, QLatin1Char(' ')) + "460000"
        << "100000" << ljubljana;
    // The other way round: the dash and the empty labels have to be filled again.
    QTest::newRow("full result after an unsupported cell") << "380700"
                                                           << "30000"
                                                           << "460000"
                                                           << "100000" << ljubljana;
}

// An accepted pair raises no message, fills all seven labels, empties both boxes and returns the
// focus to Y.
void TestFrmVelvra::success() {
    QFETCH(QString, beforeY);
    QFETCH(QString, beforeX);
    QFETCH(QString, y);
    QFETCH(QString, x);
    QFETCH(QStringList, labels);

    showAndActivate();
    if (!beforeY.isEmpty()) QVERIFY(!pressOk(beforeY, beforeX).shown);
    QVERIFY(!pressOk(y, x).shown);
    QCOMPARE(resultTexts(), labels);
    QVERIFY(txtYkm()->text().isEmpty());
    QVERIFY(txtXkm()->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), txtYkm());

    // Shown whole in the fixed font: nothing clipped off the end of a label.
    for (const char* name : kResultLabels) {
        // Repeats the width check of answersWhole() on texts that came through the window itself.
        const QLabel* label = control<QLabel>(name);
        QVERIFY2(
            QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width(),
            name);
    }
}

// Switching the stay-on-top state must act on the window in place. QWidget::setWindowFlags() hides
// the widget, so the test watches for hiding, for a new native window and for a changed position.
void TestFrmVelvra::optionPair() {
    showAndActivate();
    QWindow* handle = w->windowHandle();
    // Together with the handle this tells whether the native window was recreated along the way.
    const WId id = w->winId();
    const QRect place = w->geometry();
    int hides = 0;
    // Counts hide events as they happen; looking at the window after the click would miss one that
    // was hidden and shown again at once.
    struct HideCounter : QObject {
        int* count;
        explicit HideCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide) ++*count;
            // Lets the event go on to the window; the filter merely watches.
            return false;
        }
    } counter(&hides);
    w->installEventFilter(&counter);

    auto* naVrhu = control<QRadioButton>("optNaVrhu");
    auto* navadno = control<QRadioButton>("optNavadno");
    struct Step {
        QRadioButton* option;
        bool onTop;
    };
    // Each option twice: selecting the option already selected changes nothing.
    const Step steps[] = {{naVrhu, true}, {naVrhu, true}, {navadno, false}, {navadno, false}, {naVrhu, true}};
    for (const Step& step : steps) {
        QTest::mouseClick(step.option, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(step.option->isChecked());
        QCOMPARE(w->windowHandle(), handle);
        QCOMPARE(w->winId(), id);
        // Asked of the native window and of the widget, because the two keep their flags
        // separately and could drift apart.
        QCOMPARE(handle->flags().testFlag(Qt::WindowStaysOnTopHint), step.onTop);
        QCOMPARE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint), step.onTop);
        // The other hints have to survive the switch, or the title bar would change with the
        // option.
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w->geometry(), place);
        QVERIFY(w->isVisible());
        QCOMPARE(hides, 0);
    }
    w->removeEventFilter(&counter);
}

// Arrow keys in the pair select the other option and switch the band with it.
void TestFrmVelvra::optionPairByKeyboard() {
    showAndActivate();
    const WId id = w->winId();
    auto* naVrhu = control<QRadioButton>("optNaVrhu");
    auto* navadno = control<QRadioButton>("optNavadno");
    navadno->setFocus();
    // The pair stands one above the other, with "Na vrhu" on top, so Up goes from "Navadno" to it.
    // In an exclusive pair the arrow selects the option it moves to.
    QTest::keyClick(navadno, Qt::Key_Up);
    QVERIFY(naVrhu->isChecked());
    QCOMPARE(QApplication::focusWidget(), naVrhu);
    QVERIFY(w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QTest::keyClick(naVrhu, Qt::Key_Down);
    QVERIFY(navadno->isChecked());
    QVERIFY(!w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // Switching by keyboard keeps the native window too, as optionPair() requires of the mouse.
    QCOMPARE(w->winId(), id);
}

// Supplies main() with a QApplication and runs the slots. The include after it brings in the
// meta-object code, needed because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TestFrmVelvra)
#include "tst_frmvelvra.moc"
