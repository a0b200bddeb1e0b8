#include <QApplication>
#include <QWidget>

// The floor the game's start-up is measured against: the least a Qt Widgets
// program can show, one empty window, built with the game's build type and flags.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return app.exec();
}
