// The yardstick for the game's start: a bare Qt window of the title window's size with one
// label.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(694, 635);
    QLabel label("MORVELIN!", &window);
    label.move(20, 20);
    window.show();
    return QApplication::exec();
}
