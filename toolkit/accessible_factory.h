#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QString>

// Makes Qt describe every widget of class `Widget` to screen readers through
// an `Accessible` made for it. The first call installs the factory; later
// ones do nothing. Qt asks its factories only when a screen reader or a test
// looks: until then this costs nothing.
template <typename Widget, typename Accessible>
void install_accessible()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& class_name, QObject* object) -> QAccessibleInterface* {
            // Qt asks with each class of the object's in turn, the object's own first.
            if (class_name != QLatin1String(Widget::staticMetaObject.className()))
                return nullptr;
            auto* widget = qobject_cast<Widget*>(object);
            return widget ? new Accessible(widget) : nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}
