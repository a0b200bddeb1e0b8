/*
 * Compares the primary screen's size, written as width x height, with the size named in
 * TAVLO_TEST_SCREEN, and describes any mismatch for a test to report.
 */
#include "support/screens.h"

#include <QGuiApplication>
#include <QScreen>

QString screen_other_than_meant()
{
    const QString meant = qEnvironmentVariable("TAVLO_TEST_SCREEN");
    const QSize size = QGuiApplication::primaryScreen()->size();
    const QString real = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    if (meant.isEmpty() || real == meant)
        return {};
    return QStringLiteral("the screen is %1, not %2").arg(real, meant);
}
