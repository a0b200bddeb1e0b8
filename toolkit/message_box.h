#pragma once

#include <QString>

// Every message a program shows: a modal box with one OK button and no icon.
// Tests put a recorder in its place.
class MessageBox
{
public:
    virtual ~MessageBox() = default;
    virtual void show(const QString& text) = 0;
};

// The real box, modal to the whole program; returns when it is closed. Its
// caption is the one given, shown exactly as it is. Nothing but its own
// show() ever deletes it, whatever window closes while it is up.
class ModalMessageBox final : public MessageBox
{
public:
    explicit ModalMessageBox(const QString& caption);
    void show(const QString& text) override;

private:
    QString caption_;
};
