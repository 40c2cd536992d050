#pragma once

// The thin layer through which every window of the program uses Qt: window and
// control geometry in twips, the designed fonts, window kinds, centring and the
// one-instance-per-window rule.

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;

namespace toolkit {

// Designs are in twips; Qt's logical pixel is a 96-dpi pixel, 15 twips. This is the
// one place that converts.
inline constexpr int kTwipsPerPixel = 15;
int px(double twips);
int pxAtMost(double twips);  // the most whole pixels that do not exceed the twips
double twips(int pixels);
QSize pxSize(double widthTwips, double heightTwips);
QRect pxRect(double leftTwips, double topTwips, double widthTwips, double heightTwips);

// Call once after QApplication exists: maps the designed faces onto metric-compatible
// installed ones and sets the program's default font.
void installFonts();
QFont defaultFont();  // "MS Sans Serif" 8.25 pt
QFont boldFont();     // "MS Sans Serif" 8.25 pt bold
QFont fixedFont();    // "Courier New" 9.75 pt

// Window flags: a fixed single border with a close box only, and a sizable border with
// a maximise box but no minimise box.
Qt::WindowFlags fixedWindowFlags();
Qt::WindowFlags sizableWindowFlags();

// A one-line label grows to the right when `text` needs more room than its design
// gives (the designs were measured in another face), never past its parent's right
// edge nor into a sibling that stands to its right on the same rows.
void WidenToFit(QLabel* label, const QString& text);

// Enter and Return press a command button that has the focus, exactly as Space does.
// The button does not become a default button, so Enter in a text box still presses
// nothing.
void PressOnEnter(QAbstractButton* button);

// Gives the window the client size and puts it in the middle of its screen's
// available area. For use before the first show.
void centreOnScreen(QWidget* window, QSize clientSize);

// Shows a parentless window without waiting. The instance is created when there is
// none (never opened, or closed by the user and so deleted); an open one is only
// restored if minimised, raised and activated where the user left it.
template <class Window>
Window* ShowSingleInstance(QPointer<Window>& instance) {
    if (!instance) {
        instance = new Window();
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    Window* w = instance.data();
    if (w->windowState() & Qt::WindowMinimized) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

}  // namespace toolkit
