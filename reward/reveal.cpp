#include "reward/reveal.h"

#include "toolkit/message_box.h"
#include "toolkit/twips.h"

#include <cmath>

QSize largest_reward()
{
    // A deal moves on once the window is as tall as its picture, so it grows
    // past that by at most one win step, a tenth of that picture's width.
    QSize largest(to_pixels(RevealWindow::DESIGN_WIDTH), to_pixels(RevealWindow::DESIGN_HEIGHT));
    for (const QSizeF& picture : PictureStore::SIZES) {
        const float step = static_cast<float>(picture.width()) / Reveal::WIN_DIVISOR;
        const int tallest =
            static_cast<int>(std::ceil((static_cast<float>(picture.height()) + step) / TWIPS_PER_PIXEL));
        largest = largest.expandedTo({to_pixels(static_cast<float>(picture.width())), tallest});
    }
    return largest;
}

Reveal::Reveal(Loadable<RevealWindow>& vitra, Loadable<PictureStore>& girls,
               MessageBox& messages)
    : vitra_(vitra)
    , girls_(girls)
    , messages_(messages)
{
}

void Reveal::show_picture()
{
    vitra_->telka.set_picture(girls_->girl(pic_index));
}

void Reveal::reveal_open()
{
    vitra_->show();
    show_picture();
}

void Reveal::reveal_grow()
{
    set_height(height() + static_cast<float>(pic_width.number()) / WIN_DIVISOR);
}

void Reveal::reveal_shrink()
{
    set_height(height() - static_cast<float>(pic_width.number()) / LOSS_DIVISOR);
}

void Reveal::reveal_on_deal(bool golden)
{
    if (pic_index == PictureStore::LAST_PICTURE) {
        messages_.show(QStringLiteral("Всё, конец, пока что, ждите обновлений :)"));
        pic_index = 0;
        // The game closed while the message was up: any use of the window
        // would open it again.
        if (!vitra_.loaded())
            return;
    }
    if (height() >= static_cast<float>(pic_height)) {
        ++pic_index;
        set_height(START_HEIGHT);
        show_picture();
    }
    if (golden)
        reveal_grow();
    else if (height() < START_HEIGHT)
        set_height(START_HEIGHT);

    ImageView& telka = vitra_->telka;
    pic_height = static_cast<std::int16_t>(std::nearbyint(height_of(telka)));
    pic_width = TaggedValue::single(width_of(telka));
    set_outer_width(*vitra_, static_cast<float>(pic_width.number()));
}

void Reveal::reveal_on_bust()
{
    if (height() >= START_HEIGHT)
        reveal_shrink();
    else
        set_height(START_HEIGHT);
}

void Reveal::reveal_on_settle(bool player_won)
{
    if (height() < RAISE_BELOW)
        set_height(RAISED_HEIGHT);
    if (player_won)
        reveal_grow();
    else
        reveal_shrink();
}
