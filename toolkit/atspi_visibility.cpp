#include "toolkit/atspi_visibility.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#include <QWidget>

void report_visibility(QWidget& widget, bool visible)
{
    if (!QAccessible::isActive())
        return;
    // The connection Qt's AT-SPI bridge opens to the accessibility bus, by
    // its name: a signal counts only when it comes from the application's own
    // connection.
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&widget);
    if (!node)
        return;
    QDBusMessage changed = QDBusMessage::createSignal(
        QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(node)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    changed << QStringLiteral("visible") << (visible ? 1 : 0) << 0
            << QVariant::fromValue(QDBusVariant(0)) << QVariantMap();
    bus.send(changed);
}
