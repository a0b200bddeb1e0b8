#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

// Puts Qt's own texts (a text box's context menu, for one) into Russian, as
// the rest of the game is, whatever the system's language, for as long as it
// lives. Without Qt's translation file they stay English and the game runs on.
// The game's own captions are not Qt's, so no translation touches them.
class QtTranslation
{
public:
    explicit QtTranslation(
        const QString& directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};
