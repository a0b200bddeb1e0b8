/*
 * Looks up the "jpeg" key among Qt's reader formats; when it is absent, the message names the
 * plugin directory where the plugin belongs.
 */
#include "toolkit/picture_formats.h"

#include <QImageReader>
#include <QLibraryInfo>

QString missing_picture_decoder()
{
    if (QImageReader::supportedImageFormats().contains("jpeg"))
        return {};
    return QStringLiteral("Qt's JPEG image plugin is missing (imageformats/libqjpeg.so in %1)")
        .arg(QLibraryInfo::path(QLibraryInfo::PluginsPath));
}
