#include "toolkit/qt_translation.h"

#include <QCoreApplication>

QtTranslation::QtTranslation(const QString& directory)
{
    // The translator removes itself from the application when it goes.
    loaded_ = translator_.load(QStringLiteral("qtbase_ru"), directory)
              && QCoreApplication::installTranslator(&translator_);
}
