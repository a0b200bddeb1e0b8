#include "ui/window_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <array>

namespace {

// The sizes the icon is drawn at; the 32 px one is the game's own 16-colour icon.
constexpr std::array<int, 8> sizes{16, 22, 24, 32, 48, 64, 128, 256};

QString file_of(int size)
{
    return size == 32 ? QStringLiteral(":/assets/icon/tavlo.png")
                      : QStringLiteral(":/assets/icon/tavlo-%1.png").arg(size);
}

// Qt's own engine decodes every file the moment it is added, so each window
// would pay for all eight at start-up, and a Wayland session, which never
// asks, would pay too. This one opens a file when a size is first asked for;
// QPixmap's cache then shares it with every other window.
class SizedFilesEngine final : public QIconEngine
{
public:
    QSize actualSize(const QSize& wanted, QIcon::Mode, QIcon::State) override
    {
        QSize size(drawn_size_for(wanted), drawn_size_for(wanted));
        if (size.width() > wanted.width() || size.height() > wanted.height())
            size.scale(wanted, Qt::KeepAspectRatio);
        return size;
    }

    QPixmap pixmap(const QSize& wanted, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn(file_of(drawn_size_for(wanted)));
        const QSize size = actualSize(wanted, mode, state);
        return drawn.size() == size
                   ? drawn
                   : drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> all;
        for (int size : sizes)
            all.append(QSize(size, size));
        return all;
    }

    QIconEngine* clone() const override { return new SizedFilesEngine; }

private:
    // The smallest drawing that covers the wanted size, scaled down if need
    // be; beyond the largest, the largest as it is.
    static int drawn_size_for(const QSize& wanted)
    {
        for (int size : sizes)
            if (size >= wanted.width() && size >= wanted.height())
                return size;
        return sizes.back();
    }
};

} // namespace

QIcon window_icon()
{
    return QIcon(new SizedFilesEngine);
}
