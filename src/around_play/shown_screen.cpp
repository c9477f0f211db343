#include "around_play/shown_screen.h"

#include "input.h"

void ShownScreen::show(Screen screen)
{
    if (screen == screen_) return;
    dropUnreadInput();
    screen_ = screen;
}
