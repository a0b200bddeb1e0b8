#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// Shows a picture at its natural size from the top-left corner. A picture put
// in gives the view its own size; a smaller view cuts it off at the right and
// bottom. Nothing is ever scaled.
//
// A screen reader hears what the picture shows only while the user can see
// it: a hidden view, or one with no picture, tells nothing at all.
class ImageView : public QWidget
{
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);

    const QPixmap& picture() const { return picture_; }
    // The subject says in words what the picture shows; it goes with that picture only.
    void set_picture(const QPixmap& picture, const QString& subject = {});
    const QString& subject() const { return subject_; }

    // On screen with a picture in it.
    bool seen() const;
    // What a screen reader is told: the subject, or else the view's own
    // accessible name; empty while the picture is not seen.
    QString spoken_name() const;
    QString spoken_description() const;

signals:
    // The spoken name or description has changed; screen readers have been told.
    void spoken_changed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void report_changes_later();
    void report_changes();

    QPixmap picture_;
    QString subject_;
    // What screen readers were last told, so that they hear of changes only.
    QString reported_name_;
    QString reported_description_;
    bool report_pending_ = false;
};
