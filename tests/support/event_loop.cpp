/*
 * Arms a one-shot timer that exits the application's loop with EVENT_LOOP_TIMED_OUT, then runs
 * that loop and returns its exit code.
 */
#include "support/event_loop.h"

#include <QCoreApplication>
#include <QTimer>

int run_event_loop(int limit_ms)
{
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(EVENT_LOOP_TIMED_OUT); });
    limit.start(limit_ms);
    return QCoreApplication::exec();
}
