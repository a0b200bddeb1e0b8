#pragma once

#include <QPixmap>
#include <QWidget>

// Shows a picture at its natural size from the top-left corner. A picture put
// in gives the view its own size; a smaller view cuts it off at the right and
// bottom. Nothing is ever scaled.
class ImageView : public QWidget
{
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);

    const QPixmap& picture() const { return picture_; }
    void set_picture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
