#include <QApplication>
#include <QIcon>

#include "mainwin/FrmVelvra.h"
#include "mainwin/Toolkit.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Lets the desktop match the windows with the installed velvra.desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("velvra"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main.ico")));
    toolkit::installFonts();

    // The program ends when its last window closes, whichever that is.
    FrmVelvra frmVelvra;
    frmVelvra.show();
    return app.exec();
}
