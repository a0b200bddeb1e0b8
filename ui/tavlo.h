#pragma once

#include "round/card_table.h"
#include "toolkit/graphical_button.h"
#include "toolkit/image_view.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include <array>

// The card table: the dealer's row of cards with his points and wins below it,
// the player's row with his, and Deal, Hit and Stand at the bottom. It is
// the main window, `tavlo`; round/card_table.h has the key to its controls'
// names, and the menu File holds About and Exit.
class Tavlo : public QMainWindow
{
    Q_OBJECT

public:
    Tavlo();

    CardTable table();

    // The controls, in design order; the window owns them.
    QWidget* client;
    QLineEdit* txt_ig_schet;
    QLineEdit* txt_vr_schet;
    QLineEdit* txt_ig_och;
    QLineEdit* txt_vr_och;
    GraphicalButton* Command3;
    GraphicalButton* Command2;
    QPushButton* Command1;
    std::array<ImageView*, HAND_SLOTS> vr{};
    std::array<ImageView*, HAND_SLOTS> ig{};
    QAction* About;
    QAction* Exit;

signals:
    // The window is closing, for whatever cause; it always closes.
    void unloading();

protected:
    void closeEvent(QCloseEvent* event) override;
};
