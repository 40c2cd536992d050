/*
 * Builds a fixed-size window of five text lines, the first bold at the left margin and the other
 * four indented below it. The constructor sets the window up and passes each line's text, place
 * and font to one helper, which makes the label.
 */
#include "maps/FrmHelp.h"

#include <QIcon>
#include <QLabel>

#include "toolkit/Toolkit.h"

namespace {
constexpr float kClientWidth = 6990;
constexpr float kClientHeight = 2970;
// Lines start 240 apart but are 255 high, so each box reaches 15 units into the next: the first
// runs from 120 to 375, the second starts at 360.
constexpr float kLineHeight = 255;
}  // namespace

FrmHelp::FrmHelp() : QWidget(nullptr, toolkit::fixedWindowFlags()) {
    setObjectName("frmHelp");
    setWindowTitle(QStringLiteral("O programu"));
    setWindowIcon(QIcon(QStringLiteral(":/help.ico")));
    const QSize client = toolkit::pxSize(kClientWidth, kClientHeight);
    setFixedSize(client);

    lblInfo = addLine("lblInfo",
                      QStringLiteral("Program iz koordinat določi ustrezni list TTN5, TK25 in stran Atlasa Slovenije."),
                      120, 120, 6735, toolkit::boldFont());
    lblKoordinate = addLine(
        "lblKoordinate",
        QStringLiteral("- koordinate morajo biti podane v metrih brez oznake con (npr. 456443.56, 89766.78)"), 360,
        360, 6255, toolkit::defaultFont());
    lblTTN10 = addLine(
        "lblTTN10",
        QStringLiteral("- sekcijo TTN10 se iz TTN5 določi tako, da se od spodnje (lihe) št. sekcije odšteje 18"), 360,
        600, 6255, toolkit::defaultFont());
    lblOpozorilo = addLine(
        "lblOpozorilo",
        QStringLiteral("- program zaenkrat ne podpira listov v skrajnem SV delu Slovenije (J,K,L in 28,29)!"), 360, 840,
        5775, toolkit::defaultFont());
    lblNovAtlas = addLine("lblNovAtlas", QStringLiteral("- strani Atlasa Slovenije so iz 4. izdaje (2005)"), 360,
                          1080, 5775, toolkit::defaultFont());

    toolkit::centreOnScreen(this, client);
}

// The label belongs to the window through its Qt parent, so the returned pointer must not be
// deleted separately.
QLabel* FrmHelp::addLine(const char* name, const QString& text, float left, float top, float width,
                         const QFont& font) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(false);
    label->setGeometry(toolkit::pxRect(left, top, width, kLineHeight));
    // Comes after the font and geometry are set, since the fit depends on the font and starts from
    // the design width.
    toolkit::WidenToFit(label, text);
    return label;
}
