#include <QApplication>

#include "mainwin/DesktopSession.h"
#include "mainwin/FrmVelvra.h"
#include "toolkit/Toolkit.h"

int main(int argc, char* argv[]) {
    session::ApplyQtPlatformChoice();
    QApplication app(argc, argv);
    // Lets the desktop match the windows with the installed velvra.desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("velvra"));
    toolkit::installFonts();

    // The program ends when its last window closes, whichever that is.
    FrmVelvra frmVelvra;
    QApplication::setWindowIcon(frmVelvra.windowIcon());
    frmVelvra.show();
    return app.exec();
}
