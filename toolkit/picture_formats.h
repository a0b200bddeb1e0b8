#pragma once

#include <QString>

// Qt decodes JPEG with a plugin that an installation can lack; without it
// every JPEG picture would silently be blank. Says what is missing, or
// nothing when JPEG can be read.
// It only asks which formats Qt has on offer: no picture is decoded.
QString missing_picture_decoder();
