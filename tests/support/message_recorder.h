#pragma once

#include "toolkit/message_box.h"

#include <QStringList>

// Keeps every message instead of showing it.
class MessageRecorder final : public MessageBox
{
public:
    void show(const QString& text) override { shown.append(text); }

    QStringList shown;
};
