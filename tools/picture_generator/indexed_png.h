#pragma once

#include <QByteArray>
#include <QImage>

namespace pictures {

// Encodes a Format_Indexed8 image of at most 16 colours as a 4-bit palette
// PNG with a tRNS chunk for transparent entries. Qt's own writer always
// stores palette images with 8 bits a pixel.
QByteArray encodeIndexedPng(const QImage &image);

} // namespace pictures
