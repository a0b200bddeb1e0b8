#pragma once

#include <QByteArray>
#include <QImage>

// PNG files written by our own code rather than Qt's writer, so the bytes
// depend only on this code and zlib, and carry no chunks we did not ask for.
namespace pictures {

// Encodes a Format_Indexed8 image of at most 16 colours as a 4-bit palette
// PNG with a tRNS chunk for transparent entries. Qt's own writer always
// stores palette images with 8 bits a pixel.
QByteArray encode_indexed_png(const QImage& image);

// Encodes a Format_ARGB32 (straight, not premultiplied) image as an 8-bit
// RGBA PNG.
QByteArray encode_rgba_png(const QImage& image);

} // namespace pictures
