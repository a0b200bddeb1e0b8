#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose face is painted in its own colour on every widget style;
// most styles ignore a palette's button colour, so this one draws itself.
// The caption keeps the system's button-text colour.
class GraphicalButton : public QPushButton
{
    Q_OBJECT

public:
    GraphicalButton(const QString& caption, QColor face, QWidget* parent = nullptr);

    QColor face() const { return face_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_;
};
