#include "ui/tavlo.h"

#include "toolkit/fonts.h"
#include "toolkit/offered.h"
#include "toolkit/text_box.h"
#include "toolkit/twips.h"
#include "ui/tavlo_accessible.h"
#include "ui/window_icon.h"

#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QMenuBar>

namespace {

// The table's font: "MS Sans Serif" 8.25 pt where it is installed, otherwise a
// sans-serif face with Cyrillic at the same size and weight. Liberation Sans
// keeps Arial's metrics, the closest free match to MS Sans Serif's widths;
// DejaVu Sans is the last resort.
QFont table_font(bool bold = false)
{
    static const QStringList families = first_installed_family(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
         QStringLiteral("DejaVu Sans")});
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

void place(QWidget& control, float left, float top, float width, float height)
{
    control.setGeometry(to_pixels(left, top, width, height));
}

QLineEdit* text_box(QWidget* client, const char* name, float top, const QString& text, bool bold)
{
    auto* box = new TextBox(text, client);
    box->setObjectName(name);
    place(*box, 0, top, 2535, 285);
    box->setFont(table_font(bold));
    return box;
}

template <typename Button>
Button* button(Button* button, const char* name, float left, bool bold, bool visible)
{
    button->setObjectName(name);
    place(*button, left, 6600, 735, 375);
    button->setFont(table_font(bold));
    // Neither Enter nor Escape belongs to a button.
    button->setAutoDefault(false);
    button->setDefault(false);
    set_offered(*button, visible);
    return button;
}

ImageView* card_slot(QWidget* client, const char* row, int index, float top)
{
    auto* slot = new ImageView(client);
    slot->setObjectName(QStringLiteral("%1(%2)").arg(row).arg(index));
    place(*slot, CARD_STEP * static_cast<float>(index), top, CARD_WIDTH, CARD_HEIGHT);
    return slot;
}

} // namespace

Tavlo::Tavlo()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , client(new QWidget(this))
    , txt_ig_schet(text_box(client, "txt_ig_schet", 6240, QStringLiteral("Сумма побед"), false))
    , txt_vr_schet(text_box(client, "txt_vr_schet", 2040, QStringLiteral("Сумма побед"), false))
    , txt_ig_och(text_box(client, "txt_ig_och", 5880, QStringLiteral("Текущие очки"), true))
    , txt_vr_och(text_box(client, "txt_vr_och", 1680, QStringLiteral("Текущие очки"), false))
    , Command3(button(new GraphicalButton(QStringLiteral("Всё"), QColor(255, 0, 0), client),
                      "Command3", 1800, true, false))
    , Command2(button(new GraphicalButton(QStringLiteral("Ещё"), QColor(0, 255, 0), client),
                      "Command2", 960, true, false))
    , Command1(button(new QPushButton(QStringLiteral("Сдача"), client), "Command1", 120, false, true))
{
    for (int i = HAND_SLOTS - 1; i >= 0; --i)
        vr[i] = card_slot(client, "vr", i, 120);
    for (int i = HAND_SLOTS - 1; i >= 0; --i)
        ig[i] = card_slot(client, "ig", i, 4320);

    setWindowTitle(QStringLiteral("Tavlo"));
    setWindowIcon(window_icon());
    client->setFont(table_font());
    setCentralWidget(client);

    // The menu stays in the window on every desktop, so the table keeps its layout.
    menuBar()->setNativeMenuBar(false);
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    About = file->addAction(QStringLiteral("About"));
    Exit = file->addAction(QStringLiteral("Exit"));

    name_for_screen_readers(*this);

    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, txt_vr_och);
    setTabOrder(txt_vr_och, txt_ig_och);
    setTabOrder(txt_ig_och, txt_vr_schet);
    setTabOrder(txt_vr_schet, txt_ig_schet);
    Command1->setFocus();

    // The client area below the menu bar is 2550 x 7125 twips; the frame is fixed.
    setFixedSize(to_pixels(2550), menuBar()->sizeHint().height() + to_pixels(7125));
}

CardTable Tavlo::table()
{
    return CardTable{*this,         ig,            vr,        *txt_ig_och, *txt_vr_och,
                     *txt_ig_schet, *txt_vr_schet, *Command1, *Command2,   *Command3};
}

void Tavlo::closeEvent(QCloseEvent* event)
{
    emit unloading();
    event->accept();
}
