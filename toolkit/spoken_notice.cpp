/*
 * Gives SpokenNotice its accessible face. The first notice built installs a factory that wraps
 * each SpokenNotice in a SpokenNoticeAccessible, whose name is the notice's current text. tell and
 * forget change that text around hiding and showing the widget.
 */
#include "toolkit/spoken_notice.h"

namespace {

QAccessibleInterface* spoken_notice_interface(const QString& class_name, QObject* object)
{
    // The factory is asked about every accessible object, so anything that is not a SpokenNotice
    // gets nullptr and is left to Qt's other factories.
    if (class_name != QLatin1String("SpokenNotice"))
        return nullptr;
    auto* notice = qobject_cast<SpokenNotice*>(object);
    return notice ? new SpokenNoticeAccessible(notice) : nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent)
    : QWidget(parent)
{
    // A function-local static runs the installation once per process, however many notices are
    // built.
    static const bool installed = [] {
        QAccessible::installFactory(&spoken_notice_interface);
        return true;
    }();
    Q_UNUSED(installed);

    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void SpokenNotice::tell(const QString& text)
{
    hide();
    text_ = text;
    show();
}

void SpokenNotice::forget()
{
    hide();
    text_.clear();
}

SpokenNoticeAccessible::SpokenNoticeAccessible(SpokenNotice* notice)
    : QAccessibleWidget(notice, QAccessible::Notification)
{
}

QString SpokenNoticeAccessible::text(QAccessible::Text type) const
{
    if (type != QAccessible::Name)
        return {};
    return static_cast<const SpokenNotice*>(widget())->text();
}
