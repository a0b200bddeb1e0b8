#pragma once

#include <QString>

class QWidget;
class SpokenNotice;

// Says a short text to the user through the screen reader, at once and
// without moving the keyboard focus. Tests put a recorder in its place.
class Announcer
{
public:
    virtual ~Announcer() = default;
    virtual void announce(const QString& text) = 0;
    // Takes back what was said last, where it stays to be read again, before
    // what it told may change.
    virtual void hush() {}
};

// The screen reader's own announcement where Qt has one (6.8 on); before
// that, a notification inside the window that screen readers speak when it
// shows, and that the screen never shows: it has no size and draws nothing.
class ScreenReaderAnnouncer final : public Announcer
{
public:
    explicit ScreenReaderAnnouncer(QWidget& window);

    void announce(const QString& text) override;
    void hush() override;

private:
    QWidget& window_;
    SpokenNotice* notice_ = nullptr;
};
