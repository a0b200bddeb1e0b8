#pragma once

#include "toolkit/message_box.h"

#include <QStringList>

#include <functional>

// Keeps every message instead of showing it.
class MessageRecorder final : public MessageBox
{
public:
    void show(const QString& text) override
    {
        shown.append(text);
        if (while_shown)
            while_shown();
    }

    QStringList shown;
    // Runs while a message is up, before it is answered: what a player, or
    // an accessibility client, could do while a real box waits for its OK.
    std::function<void()> while_shown;
};
