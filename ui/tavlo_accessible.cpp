/*
 * Gives the card table's four score boxes accessible names, and its three buttons and every card
 * slot accessible descriptions, all in Russian; every control pointer the Tavlo holds must already
 * be set before this runs.
 */
#include "ui/tavlo_accessible.h"

#include "ui/tavlo.h"

void name_for_screen_readers(Tavlo& tavlo)
{
    tavlo.txt_vr_och->setAccessibleName(QStringLiteral("Очки сдающего"));
    tavlo.txt_vr_schet->setAccessibleName(QStringLiteral("Победы сдающего"));
    tavlo.txt_ig_och->setAccessibleName(QStringLiteral("Ваши очки"));
    tavlo.txt_ig_schet->setAccessibleName(QStringLiteral("Ваши победы"));
    tavlo.Command1->setAccessibleDescription(QStringLiteral("Сдать карты и начать новый кон"));
    tavlo.Command2->setAccessibleDescription(QStringLiteral("Взять ещё одну карту"));
    tavlo.Command3->setAccessibleDescription(
        QStringLiteral("Больше не брать карт: сдающий набирает свои, и кон заканчивается"));
    // Both loops cover all HAND_SLOTS entries of each row, so an unset slot would be dereferenced
    // here.
    for (ImageView* slot : tavlo.vr)
        slot->setAccessibleDescription(QStringLiteral("Карта сдающего"));
    for (ImageView* slot : tavlo.ig)
        slot->setAccessibleDescription(QStringLiteral("Ваша карта"));
}
