#include "toolkit/qt_translation.h"

#include <QCoreApplication>

QtTranslation::QtTranslation(const QString& catalogue, const QString& directory)
{
    // The translator removes itself from the application when it goes.
    loaded_ = translator_.load(catalogue, directory)
              && QCoreApplication::installTranslator(&translator_);
}
