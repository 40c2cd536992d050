#include "toolkit/Toolkit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <cmath>

namespace toolkit {

int px(double t) { return static_cast<int>(std::lround(t / kTwipsPerPixel)); }

double twips(int pixels) { return static_cast<double>(pixels) * kTwipsPerPixel; }

QSize pxSize(double w, double h) { return {px(w), px(h)}; }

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
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

Qt::WindowFlags sizableWindowFlags() { return fixedWindowFlags() | Qt::WindowMaximizeButtonHint; }

void centreOnScreen(QWidget* window, QSize clientSize) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), clientSize);
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, clientSize, area));
}

}  // namespace toolkit
