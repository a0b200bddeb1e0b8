#include "support/qt_log.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler passed_on = nullptr;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        passed_on(type, context, message);
}

} // namespace

void drop_fixed_size_warnings()
{
    // Installed once: a second call would make the filter pass messages to itself.
    if (!passed_on)
        passed_on = qInstallMessageHandler(filter);
}
