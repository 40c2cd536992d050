/*
 * Converts twip measurements to whole pixels and supplies the fonts, window flags and small widget
 * adjustments built on Qt. The functions keep no state of their own; installFonts changes
 * application-wide font settings, so it needs a live QApplication. Label widening and centring
 * work on geometry already in pixels, while the Enter key handling lives in an event filter
 * attached to the button.
 */
#include "toolkit/Toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace toolkit {

// Rounds to the nearest pixel, halves away from zero: 112 twips give 7, 113 give 8, where pxAtMost
// gives 7 for both.
int px(double t) { return static_cast<int>(std::lround(t / kTwipsPerPixel)); }

int pxAtMost(double t) { return static_cast<int>(std::floor(t / kTwipsPerPixel)); }

double twips(int pixels) { return static_cast<double>(pixels) * kTwipsPerPixel; }

QSize pxSize(double w, double h) { return {px(w), px(h)}; }

// Each value is rounded separately, so edges can shift by a pixel: left 8 and width 8 twips end at
// pixel 2, though px(16) is 1.
QRect pxRect(double l, double t, double w, double h) { return {px(l), px(t), px(w), px(h)}; }

void installFonts() {
    // Liberation Sans and Mono share the metrics of the faces the windows were
    // designed with, so every caption keeps its designed width.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "Nimbus Sans"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "Cousine", "Nimbus Mono PS"});
    QApplication::setFont(defaultFont());
}

QFont defaultFont() {
    QFont f("MS Sans Serif");
    f.setPointSizeF(8.25);  // the int constructor would round to 8
    f.setStyleHint(QFont::SansSerif);
    // Set outright, so a control given this font inside a bold frame stays regular.
    f.setWeight(QFont::Normal);
    return f;
}

QFont boldFont() {
    QFont f = defaultFont();
    f.setBold(true);
    return f;
}

QFont fixedFont() {
    QFont f("Courier New");
    f.setPointSizeF(9.75);
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    return f;
}

Qt::WindowFlags fixedWindowFlags() {
    // CustomizeWindowHint drops the default title bar hints, so the wanted ones must be listed.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

Qt::WindowFlags sizableWindowFlags() { return fixedWindowFlags() | Qt::WindowMaximizeButtonHint; }

// Needs a label with a parent and its final geometry and font; it measures the text but does not
// set it.
void WidenToFit(QLabel* label, const QString& text) {
    QRect at = label->geometry();
    const int margins = at.width() - label->contentsRect().width();
    const int needed = label->fontMetrics().horizontalAdvance(text) + margins;
    if (needed <= at.width()) return;
    const QWidget* parent = label->parentWidget();
    int limit = parent->width();
    for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = other->geometry();
        const bool sameRows = r.top() <= at.bottom() && r.bottom() >= at.top();
        if (other != label && !other->isWindow() && sameRows && r.left() > at.left())
            limit = std::min(limit, r.left());
    }
    // With left 10, width 50, needed 90 and a sibling at 80, the width becomes 70. The outer max
    // keeps a label that already overlaps from shrinking.
    at.setWidth(std::max(at.width(), std::min(needed, limit - at.left())));
    label->setGeometry(at);
}

namespace {

// Hands Enter and Return on to the button as Space, press and release alike.
class EnterAsSpace : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return QObject::eventFilter(watched, event);
        QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers(), QStringLiteral(" "),
                        key->isAutoRepeat());
        // The Space event passes through this filter again and is let through because its key is
        // no longer Enter.
        QCoreApplication::sendEvent(watched, &space);
        // Stops the original Enter from reaching the button as well.
        return true;
    }
};

}  // namespace

// The button owns the filter, so both are destroyed together.
void PressOnEnter(QAbstractButton* button) { button->installEventFilter(new EnterAsSpace(button)); }

void centreOnScreen(QWidget* window, QSize clientSize) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // Without a screen the area equals the client size, which places the window at the origin.
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), clientSize);
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, clientSize, area));
}

}  // namespace toolkit
