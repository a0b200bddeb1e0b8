#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

// Puts Qt's own texts (a text box's context menu, for one) into the language
// of one of Qt's catalogues, such as "qtbase_de", whatever the system's
// language, for as long as it lives. Without the catalogue's file they stay
// English and the program runs on. A program's own captions are not Qt's, so
// no translation touches them.
class QtTranslation
{
public:
    explicit QtTranslation(
        const QString& catalogue,
        const QString& directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};
