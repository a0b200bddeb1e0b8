#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

// A notification for screen readers only: its text is its accessible name,
// it takes no room, no focus and no clicks, and it paints nothing. Screen
// readers speak a notification when it shows.
class SpokenNotice final : public QWidget
{
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget* parent);

    const QString& text() const { return text_; }
    // Shows the text anew, so that it is spoken even when it repeats the last one.
    void tell(const QString& text);
    // Hides the notice and clears its text: nothing of it can be read any more.
    void forget();

private:
    QString text_;
};

class SpokenNoticeAccessible final : public QAccessibleWidget
{
public:
    explicit SpokenNoticeAccessible(SpokenNotice* notice);

    QString text(QAccessible::Text type) const override;
};
