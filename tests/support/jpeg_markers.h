#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A small reader of JPEG marker segments, enough to check how the shipped
// pictures are encoded without decoding them (a decoder would accept many
// encodings the game's files must not use).
namespace jpeg_markers {

struct Segment {
    int marker = 0;     // the byte after 0xFF, e.g. 0xC0 for SOF0
    QByteArray payload; // the bytes after the length field; empty for SOI, EOI
};

struct Parsed {
    QList<Segment> segments; // in file order, SOI to EOI
    QString error;           // why reading stopped before EOI, if it did
    qsizetype trailingBytes = 0;
};

Parsed parse(const QByteArray& file);

struct JfifHeader {
    int major = 0;
    int minor = 0;
    int units = 0; // 0 aspect ratio only, 1 dots per inch, 2 dots per cm
    int xDensity = 0;
    int yDensity = 0;
};

// The JFIF fields of an APP0 segment, or nothing if it is not a JFIF header.
std::optional<JfifHeader> jfifHeader(const Segment& app0);

struct FrameComponent {
    int id = 0;
    int horizontal = 0;
    int vertical = 0;
};

struct Frame {
    int precision = 0;
    int width = 0;
    int height = 0;
    QList<FrameComponent> components;
};

// The fields of a start-of-frame segment, or nothing if it is too short.
std::optional<Frame> frameHeader(const Segment& sof);

QString markerName(int marker);

// Everything that keeps `file` from being a plain JFIF 1.01 baseline JPEG:
// SOI, APP0 JFIF, DQT..., SOF0, DHT..., one SOS, EOI and nothing else, with
// 8-bit YCbCr sampled 2x2, 1x1, 1x1. Empty if there is nothing wrong.
QStringList baselineJfifProblems(const QByteArray& file);

} // namespace jpeg_markers
