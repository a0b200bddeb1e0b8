// tavlo_pictures OUTPUT_DIR: draws the card faces, the reward pictures and
// the program icon into OUTPUT_DIR/cards, OUTPUT_DIR/girls and OUTPUT_DIR/icon.
#include "picture_generator/card_faces.h"
#include "picture_generator/font_files.h"
#include "picture_generator/reward_pictures.h"
#include "picture_generator/smiley_icon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    // It runs from make on machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tavlo_pictures OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(args.at(1));
    try {
        pictures::load_font_files();
        pictures::write_card_faces(out.filePath(QStringLiteral("cards")));
        pictures::write_reward_pictures(out.filePath(QStringLiteral("girls")));
        pictures::write_icon(out.filePath(QStringLiteral("icon")));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavlo_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
