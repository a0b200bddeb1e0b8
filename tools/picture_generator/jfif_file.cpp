#include "picture_generator/jfif_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <stdexcept>

namespace pictures {
namespace {

[[noreturn]] void fail(const QString& path, const QString& why)
{
    throw std::runtime_error(QStringLiteral("%1: %2").arg(path, why).toStdString());
}

// Qt stores density in dots per metre and the JPEG writer turns it back into
// dots per inch with qRound(dpm * 0.0254); pick the value that survives that.
int dots_per_metre_for(int dots_per_inch)
{
    const int dpm = qRound(dots_per_inch / 0.0254);
    if (qRound(dpm * 0.0254) != dots_per_inch)
        throw std::logic_error("density does not round-trip through dots per metre");
    return dpm;
}

int be16(const QByteArray& bytes, qsizetype at)
{
    return (quint8(bytes.at(at)) << 8) | quint8(bytes.at(at + 1));
}

// The writer has produced exactly the wanted segments with the Qt we build
// on; a later Qt or libjpeg may add others (an ICC profile, a comment), so
// drop every APPn but the first APP0 and every COM, and refuse anything
// that is not baseline.
QByteArray keep_only_jfif_segments(const QByteArray& in, const QString& path)
{
    if (in.size() < 4 || quint8(in.at(0)) != 0xFF || quint8(in.at(1)) != 0xD8)
        fail(path, QStringLiteral("the JPEG writer produced no SOI"));
    QByteArray out = in.left(2);
    qsizetype at = 2;
    bool seen_app0 = false;
    while (true) {
        if (at + 4 > in.size() || quint8(in.at(at)) != 0xFF)
            fail(path, QStringLiteral("malformed segment at byte %1").arg(at));
        const int marker = quint8(in.at(at + 1));
        const int length = be16(in, at + 2);
        if (at + 2 + length > in.size())
            fail(path, QStringLiteral("truncated segment at byte %1").arg(at));
        const bool is_app = marker >= 0xE0 && marker <= 0xEF;
        const bool keep = marker == 0xE0 ? !seen_app0 : !is_app && marker != 0xFE;
        if (marker == 0xE0)
            seen_app0 = true;
        if ((marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC))
            fail(path, QStringLiteral("the JPEG writer produced a non-baseline frame"));
        if (keep)
            out.append(in.mid(at, 2 + length));
        if (marker == 0xDA) // the rest is the single scan and EOI
            return out + in.mid(at + 2 + length);
        at += 2 + length;
    }
}

} // namespace

void write_jfif(const QImage& image, int dots_per_inch, const QString& path)
{
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDotsPerMeterX(dots_per_metre_for(dots_per_inch));
    rgb.setDotsPerMeterY(dots_per_metre_for(dots_per_inch));

    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(rgb))
        fail(path, writer.errorString());

    const QByteArray bytes = keep_only_jfif_segments(encoded, path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(path, file.errorString());
}

} // namespace pictures
