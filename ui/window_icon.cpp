#include "ui/window_icon.h"

#include "icon_sizes.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <vector>

namespace {

// No title bar, taskbar or window switcher draws a window's icon larger than
// this; the window system copies every size the icon lists into each window,
// so the larger drawings, there for launchers, stay out of the windows.
constexpr int LARGEST_WINDOW_ICON = 128;

const std::vector<int>& window_sizes()
{
    static const std::vector<int> sizes = [] {
        std::vector<int> all;
        std::copy_if(ICON_SIZES.begin(), ICON_SIZES.end(), std::back_inserter(all),
                     [](int size) { return size <= LARGEST_WINDOW_ICON; });
        return all;
    }();
    return sizes;
}

QString file_of(int size)
{
    return QStringLiteral(":/assets/icon/tavlo-%1.png").arg(size);
}

// Qt's own engine decodes every file the moment it is added, so each window
// would pay for all of them at start-up, and a Wayland session, which never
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
        for (int size : window_sizes())
            all.append(QSize(size, size));
        return all;
    }

    QIconEngine* clone() const override { return new SizedFilesEngine; }

private:
    // The smallest drawing that covers the wanted size, scaled down if need
    // be; beyond the largest, the largest as it is.
    static int drawn_size_for(const QSize& wanted)
    {
        for (int size : window_sizes())
            if (size >= wanted.width() && size >= wanted.height())
                return size;
        return window_sizes().back();
    }
};

} // namespace

QIcon window_icon()
{
    return QIcon(new SizedFilesEngine);
}
