// The pause menu's page drawn over the dimmed frozen frame: its panel, the
// highlight of the row and of the question's answers, the bars, the words.
#pragma once

#include "menu/menu_view.h"

class Renderer;

// Lays the page out for the window and draws it; the layout is the page as
// shown, for the pointer of the next pass.
MenuLayout drawMenuPage(const MenuView& page, const Renderer& renderer);
