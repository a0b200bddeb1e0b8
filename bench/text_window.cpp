#include <QApplication>
#include <QLineEdit>

// The bare window with one line of Cyrillic text in a text box: what drawing
// any text at all adds to a Qt program's start-up (fontconfig, the font
// database, a font engine, shaping), none of which the bare window pays.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLineEdit window(QStringLiteral("Текущие очки"));
    window.show();
    return app.exec();
}
