#pragma once

#include <QStringList>

// The first of `families` that is installed, alone; all of them, in order,
// when none is, so that the font's own fallback still has the whole list.
// Naming only a face that is there spares every font built with it a
// fontconfig alias lookup and a sort of all fonts for the faces that are not.
// It reads the font database's list once per call: keep the answer.
QStringList first_installed_family(const QStringList& families);
