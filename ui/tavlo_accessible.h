#pragma once

class Tavlo;

// Tells screen readers, in Russian, whose numbers each box of the card table
// holds and what each button does; a button's name is its caption. A card
// slot names its card itself, and only while the card can be seen.
void name_for_screen_readers(Tavlo& tavlo);
