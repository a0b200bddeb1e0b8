#pragma once

#include "toolkit/announcer.h"

#include <QStringList>

// Keeps every announcement instead of saying it.
class AnnouncementRecorder final : public Announcer
{
public:
    void announce(const QString& text) override { said.append(text); }

    QStringList said;
};
