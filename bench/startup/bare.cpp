// The yardstick: the least a Qt Widgets program with a window can do, one button in a
// window of the main window's size.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(518, 255);
    QPushButton button(QStringLiteral("OK"), &window);
    button.move(184, 56);
    window.show();
    return app.exec();
}
