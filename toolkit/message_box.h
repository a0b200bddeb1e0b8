#pragma once

#include <QString>

// Every message the game shows: a modal box with one OK button, no icon and
// the caption "Tavlo". Tests put a recorder in its place.
class MessageBox
{
public:
    virtual ~MessageBox() = default;
    virtual void show(const QString& text) = 0;
};

// The real box, modal to the whole program; returns when it is closed.
class ModalMessageBox final : public MessageBox
{
public:
    void show(const QString& text) override;
};
