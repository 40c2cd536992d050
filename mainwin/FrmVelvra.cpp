#include "mainwin/FrmVelvra.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "finder/FindSheets.h"
#include "maps/FrmHelp.h"
#include "maps/FrmKartaTK.h"
#include "maps/FrmKartaTTN.h"
#include "maps/FrmKartaTTN10.h"
#include "maps/FrmKartaTTN5.h"
#include "toolkit/Toolkit.h"

namespace {

template <class Control>
Control* Place(QWidget* parent, const char* name, double left, double top, double width, double height) {
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(toolkit::pxRect(left, top, width, height));
    return control;
}

// Labels keep their size and show their text as it is: no markup, no wrapping, no
// access keys, blanks kept, drawn from the top-left like the rest of the design.
QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& caption, double left, double top,
                   double width, double height, const QFont& font) {
    auto* label = Place<QLabel>(parent, name, left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setFont(font);
    label->setText(caption);
    return label;
}

// A window button never becomes the default or cancel button: Enter and Escape in the
// text boxes must not press anything. Enter on the focused button presses it.
QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& caption, double left, double top,
                         double width, double height, const QFont& font) {
    auto* button = Place<QPushButton>(parent, name, left, top, width, height);
    button->setAutoDefault(false);
    button->setDefault(false);
    toolkit::PressOnEnter(button);
    button->setFont(font);
    button->setText(caption);
    return button;
}

QLineEdit* PlaceTextBox(QWidget* parent, const char* name, double left, double top, double width,
                        double height) {
    auto* box = Place<QLineEdit>(parent, name, left, top, width, height);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // No limit of their own: Qt's default of 32767 characters would cut a pasted text
    // and so change what the finder reads.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Keeps the option pair one Tab stop, on the selected option. Qt moves the stop to
// whichever button last had the focus, which after a press dragged off the unselected
// button would leave it on the wrong one.
class OptionTabStop : public QObject {
  public:
    OptionTabStop(QRadioButton* first, QRadioButton* second, QObject* parent)
        : QObject(parent), first_(first), second_(second) {
        first_->installEventFilter(this);
        second_->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) apply();
        return QObject::eventFilter(watched, event);
    }

  private:
    void apply() {
        for (QRadioButton* option : {first_, second_})
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }

    QRadioButton* first_;
    QRadioButton* second_;
};

}  // namespace

FrmVelvra::FrmVelvra() {
    setObjectName(QStringLiteral("frmVelvra"));
    setWindowFlags(toolkit::fixedWindowFlags());
    setWindowTitle(QStringLiteral("Velvra iz koordinat"));
    // main.ico as the PNG the icon tool writes from the same pixel art: the same picture,
    // without loading Qt's ICO plugin before the first frame (a tenth of the start-up).
    setWindowIcon(QIcon(QStringLiteral(":/velvra-32.png")));
    setFont(toolkit::defaultFont());

    const QFont normal = toolkit::defaultFont();
    const QFont bold = toolkit::boldFont();
    const QFont fixed = toolkit::fixedFont();

    lblNapis = PlaceLabel(this, "lblNapis", QStringLiteral("GK koordinati (v metrih, brez oznake con):"), 120,
                          120, 3615, 255, bold);

    frmModalnost = Place<QGroupBox>(this, "frmModalnost", 6000, 240, 1575, 1095);
    frmModalnost->setTitle(QStringLiteral("Okno na vrhu?"));
    frmModalnost->setFont(bold);
    // The frame's bold would pass to its options; they have the window's font.
    optNaVrhu = Place<QRadioButton>(frmModalnost, "optNaVrhu", 120, 360, 1095, 255);
    optNaVrhu->setText(QStringLiteral("Na vrhu"));
    optNaVrhu->setFont(normal);
    optNavadno = Place<QRadioButton>(frmModalnost, "optNavadno", 120, 720, 1095, 255);
    optNavadno->setText(QStringLiteral("Navadno"));
    optNavadno->setFont(normal);
    optNavadno->setChecked(true);

    cmdHelp = PlaceButton(this, "cmdHelp", QStringLiteral("Pomoč"), 4440, 360, 1215, 375, normal);
    lblY1 = PlaceLabel(this, "lblY1", QStringLiteral("Y"), 120, 600, 255, 255, bold);
    lblX = PlaceLabel(this, "lblX", QStringLiteral("(smer V-Z):"), 360, 600, 855, 255, normal);
    txtYkm = PlaceTextBox(this, "txtYkm", 1320, 600, 855, 285);
    txtYkm->setAccessibleName(QStringLiteral("Y (smer V-Z)"));
    cmdOK = PlaceButton(this, "cmdOK", QStringLiteral("OK"), 2760, 840, 1095, 375, bold);
    cmdKartaTTN = PlaceButton(this, "cmdKartaTTN", QStringLiteral("Karte TTN"), 4440, 840, 1215, 375, normal);
    lblX1 = PlaceLabel(this, "lblX1", QStringLiteral("X"), 120, 960, 255, 255, bold);
    lblY = PlaceLabel(this, "lblY", QStringLiteral("(smer S-J):"), 360, 960, 855, 255, normal);
    txtXkm = PlaceTextBox(this, "txtXkm", 1320, 960, 855, 285);
    txtXkm->setAccessibleName(QStringLiteral("X (smer S-J)"));

    // A one-pixel line across the whole width; its part past the client area is not seen.
    Line1 = Place<QFrame>(this, "Line1", 0, 1680, 7800, toolkit::kTwipsPerPixel);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    Line1->setLineWidth(1);

    lblYY = PlaceLabel(this, "lblYY", QStringLiteral("Y:"), 120, 1920, 1215, 255, normal);
    lblYYst = PlaceLabel(this, "lblYYst", QString(), 1560, 1920, 1575, 255, fixed);
    cmdKartaTTN5 =
        PlaceButton(this, "cmdKartaTTN5", QStringLiteral("Karte TTN5"), 3960, 1920, 1095, 375, normal);
    cmdKarteTTN10 =
        PlaceButton(this, "cmdKarteTTN10", QStringLiteral("Karte TTN10"), 5160, 1920, 1095, 375, normal);
    cmdkartaTK = PlaceButton(this, "cmdkartaTK", QStringLiteral("Karte TK25"), 6360, 1920, 1095, 375, normal);
    lblXX = PlaceLabel(this, "lblXX", QStringLiteral("X:"), 120, 2280, 1215, 255, normal);
    lblXXst = PlaceLabel(this, "lblXXst", QString(), 1560, 2280, 1575, 255, fixed);
    lblTTN = PlaceLabel(this, "lblTTN", QStringLiteral("List TTN5:"), 120, 2640, 1215, 255, normal);
    lblTTNout = PlaceLabel(this, "lblTTNout", QString(), 1680, 2640, 5775, 255, fixed);
    lblTK25 = PlaceLabel(this, "lblTK25", QStringLiteral("List TK25:"), 120, 3000, 1215, 255, normal);
    lblTK25Sifra = PlaceLabel(this, "lblTK25Sifra", QString(), 1680, 3000, 1095, 255, fixed);
    lblTK25out = PlaceLabel(this, "lblTK25out", QString(), 2880, 3000, 4575, 255, fixed);
    lblAtlas = PlaceLabel(this, "lblAtlas", QStringLiteral("List Atlas SLO:"), 120, 3360, 1215, 255, normal);
    lblAtlasout = PlaceLabel(this, "lblAtlasout", QString(), 1680, 3360, 1095, 255, fixed);
    lblAtlasNaziv = PlaceLabel(this, "lblAtlasNaziv", QString(), 2880, 3360, 4455, 255, fixed);

    // The focus order; "Karte TK25" comes before the two buttons left of it.
    QWidget* const tabOrder[] = {txtYkm,    txtXkm,     cmdOK,      cmdHelp,      cmdKartaTTN,
                                 optNaVrhu, optNavadno, cmdkartaTK, cmdKartaTTN5, cmdKarteTTN10};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    new OptionTabStop(optNaVrhu, optNavadno, this);

    connect(cmdOK, &QPushButton::clicked, this, &FrmVelvra::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &FrmVelvra::cmdHelp_Click);
    connect(cmdKartaTTN, &QPushButton::clicked, this, &FrmVelvra::cmdKartaTTN_Click);
    connect(cmdKartaTTN5, &QPushButton::clicked, this, &FrmVelvra::cmdKartaTTN5_Click);
    connect(cmdKarteTTN10, &QPushButton::clicked, this, &FrmVelvra::cmdKarteTTN10_Click);
    connect(cmdkartaTK, &QPushButton::clicked, this, &FrmVelvra::cmdkartaTK_Click);
    connect(optNaVrhu, &QRadioButton::clicked, this, &FrmVelvra::optNaVrhu_Click);
    connect(optNavadno, &QRadioButton::clicked, this, &FrmVelvra::optNavadno_Click);

    setFixedSize(toolkit::pxSize(7770, 3825));
    // Sized once for every answer: each result label is as wide as the longest text the
    // finder can write into it needs.
    const SheetResult longest = LongestResultTexts();
    const std::pair<QLabel*, const std::string*> results[] = {
        {lblXXst, &longest.xText},          {lblYYst, &longest.yText},
        {lblTTNout, &longest.ttn5},         {lblTK25out, &longest.tk25Name},
        {lblTK25Sifra, &longest.tk25Code},  {lblAtlasout, &longest.atlasPage},
        {lblAtlasNaziv, &longest.atlasName}};
    for (const auto& [label, text] : results) toolkit::WidenToFit(label, Text(*text));
    toolkit::centreOnScreen(this, toolkit::pxSize(7770, 3825));
    txtYkm->setFocus();
}

void FrmVelvra::cmdOK_Click() {
    const QByteArray y = txtYkm->text().toUtf8();
    const QByteArray x = txtXkm->text().toUtf8();
    const auto answer = FindSheets(std::string_view(y.constData(), static_cast<std::size_t>(y.size())),
                                   std::string_view(x.constData(), static_cast<std::size_t>(x.size())));

    if (const auto* rejection = std::get_if<CoordinateRejection>(&answer)) {
        // Parented to this window so that it stays above it while it is on top.
        QMessageBox box(QMessageBox::NoIcon, Text(rejection->title()), Text(rejection->prompt()),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        txtYkm->setText(QString());
        txtXkm->setText(QString());
        (rejection->coordinate == Coordinate::Y ? txtYkm : txtXkm)->setFocus();
        return;
    }

    const auto& result = std::get<SheetResult>(answer);
    lblXXst->setText(Text(result.xText));
    lblYYst->setText(Text(result.yText));
    lblTTNout->setText(Text(result.ttn5));
    lblTK25out->setText(Text(result.tk25Name));
    lblTK25Sifra->setText(Text(result.tk25Code));
    lblAtlasout->setText(Text(result.atlasPage));
    lblAtlasNaziv->setText(Text(result.atlasName));
    txtYkm->setText(QString());
    txtXkm->setText(QString());
    txtYkm->setFocus();
}

// Each window's one instance; null until it is first opened and again once the user
// has closed it. The windows have no owner and outlive this one.
namespace {
QPointer<FrmHelp> frmHelp;
QPointer<FrmKartaTTN> frmKartaTTN;
QPointer<FrmKartaTTN5> frmKartaTTN5;
QPointer<FrmKartaTTN10> frmKartaTTN10;
QPointer<FrmKartaTK> frmKartaTK;
}  // namespace

void FrmVelvra::cmdHelp_Click() { toolkit::ShowSingleInstance(frmHelp); }
void FrmVelvra::cmdKartaTTN_Click() { toolkit::ShowSingleInstance(frmKartaTTN); }
void FrmVelvra::cmdKartaTTN5_Click() { toolkit::ShowSingleInstance(frmKartaTTN5); }
void FrmVelvra::cmdKarteTTN10_Click() { toolkit::ShowSingleInstance(frmKartaTTN10); }
void FrmVelvra::cmdkartaTK_Click() { toolkit::ShowSingleInstance(frmKartaTK); }

void FrmVelvra::optNaVrhu_Click() { SetWindowOnTop(windowHandle(), true); }

void FrmVelvra::optNavadno_Click() { SetWindowOnTop(windowHandle(), false); }

// Changing the flag on the QWindow, not the widget, keeps the native window, its place
// and its size; the widget's copy of the flags is only brought in step.
void FrmVelvra::SetWindowOnTop(QWindow* window, bool onTop) {
    if (!window || window->flags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    window->setFlag(Qt::WindowStaysOnTopHint, onTop);
    overrideWindowFlags(window->flags());
    // Leaving the band puts the window above the other ordinary windows, where the
    // window manager might otherwise drop it below the active one.
    if (!onTop) raise();
}
