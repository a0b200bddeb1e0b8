#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

// The floor for any program of the game's shape: one Qt Widgets window with a
// menu bar and a push button, nothing of the game's own. Fonts, the menu bar,
// the style and a button's text are paid here as in the game; the rest of the
// game's start-up is measured against it.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
    window.setCentralWidget(new QPushButton(QStringLiteral("Сдача")));
    window.show();
    return app.exec();
}
