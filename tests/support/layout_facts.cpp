#include "reward/reveal.h"
#include "round/round.h"
#include "ui/design_places.h"
#include "ui/tavlo.h"

#include <QApplication>

#include <cstdio>

// Prints the game's layout facts for shell tests, as shell assignments, one
// a line, in logical pixels: where each window's frame stands by the design,
// and the largest inside size each window grows to, as the placement takes
// them. The card table here is never shown, so it has no frame: its largest
// inside width is then also its outer width at the widest, which the round
// sets whatever frame a desktop draws. Its height never changes.
//   eval "$(tavlo_layout_facts)"
int main(int argc, char* argv[])
{
    // The same facts on every desktop, whichever the caller runs on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const Tavlo tavlo;
    const QPoint table_design = table_design_place();
    const QSize table_largest = largest_table(tavlo);
    const QPoint reward_design = reward_design_place();
    const QSize reward_largest = largest_reward();
    std::printf("table_design_x=%d\ntable_design_y=%d\n", table_design.x(), table_design.y());
    std::printf("table_largest_width=%d\ntable_largest_height=%d\n", table_largest.width(),
                table_largest.height());
    std::printf("reward_design_x=%d\nreward_design_y=%d\n", reward_design.x(), reward_design.y());
    std::printf("reward_largest_width=%d\nreward_largest_height=%d\n", reward_largest.width(),
                reward_largest.height());
    return 0;
}
