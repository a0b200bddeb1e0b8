#include "toolkit/announcer.h"

#include "toolkit/spoken_notice.h"

#include <QAccessible>
#include <QWidget>

// Qt 6.8 brought announcements to every platform bridge; older versions
// pass on no event that a screen reader speaks without the focus moving,
// except a notification being shown.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#define QT_HAS_ANNOUNCEMENTS 1
#else
#define QT_HAS_ANNOUNCEMENTS 0
#endif

ScreenReaderAnnouncer::ScreenReaderAnnouncer(QWidget& window)
    : window_(window)
{
    if (!QT_HAS_ANNOUNCEMENTS)
        notice_ = new SpokenNotice(&window_);
}

void ScreenReaderAnnouncer::announce(const QString& text)
{
    if (text.isEmpty())
        return;
#if QT_HAS_ANNOUNCEMENTS
    QAccessibleAnnouncementEvent event(&window_, text);
    QAccessible::updateAccessibility(&event);
#else
    notice_->tell(text);
#endif
}

void ScreenReaderAnnouncer::hush()
{
    // The notification keeps its text for whoever walks the window; an
    // announcement leaves nothing behind.
    if (notice_)
        notice_->forget();
}
