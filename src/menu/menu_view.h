// What a page of the pause menu shows, as plain data: its title, its rows
// (a label and, for a setting, its value, with a range's place on its bar),
// and one line at its foot; and where each row lies once laid out for the
// window, for the pointer. No GL here.
#pragma once

#include "game/glyph.h"
#include "game/text_layout.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

struct MenuRowView {
    std::string label;
    std::string value;        // empty: an item without a value
    float fraction = -1.0f;   // a range's place from 0 to 1; below 0 for none
    bool selected = false;
    bool warning = false;     // an action left without a key, a question asked
    std::string second;       // a second value beside the first: an action's pad button
    // A text field's value: shown from the left of its column, smaller
    // than the rows down to a legible size, then cut from its start to fit, so its end (where the caret is)
    // always shows; it never shrinks the page's other rows.
    bool field = false;
    // A line the board gave (an answer, why there is no table): shrunk alone
    // to fit its column, never shrinking the page's other rows; without a
    // label, its column is the row's whole width.
    bool fitsAlone = false;
};

struct MenuView {
    std::string title;
    // Over the value columns, in their colours, when a page has two (empty:
    // none): what each column binds.
    std::string valueHeading;
    std::string secondHeading;
    std::vector<MenuRowView> rows;
    std::string footer;
    bool footerWarning = false;
    // Items after the foot's line that the pointer takes, in this order: a
    // question's answers.
    std::vector<std::string> answers;
};

// A rectangle in window pixels, from the bottom left.
struct ScreenBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

// Where a row lies: the whole row (a click takes the item) and its value (a
// click or a drag sets it).
struct RowBox {
    ScreenBox row;
    ScreenBox value;
};

// A page laid out for a window of `window` pixels in the glyphs of `font`:
// the texts to draw, the panel behind them, each row's boxes, and each
// range's bar.
struct MenuLayout {
    ScreenBox panel;
    std::vector<ScreenText> texts;
    std::vector<RowBox> rows;  // one per row of the view; empty out of view
    std::vector<ScreenBox> barTracks;  // one per range row in view, in row order
    std::vector<ScreenBox> barFills;
    ScreenBox highlight;  // behind the selected row
    std::vector<ScreenBox> answers;  // each of the foot's answers, in the view's order
    // The rows in view, from the first, and whether more lie above or below.
    int firstShown = 0;
    int shownRows = 0;
};

// `textScale` is the player's text size (1 the game's own): a page whose rows
// would then not fit shows as many as fit, the selected one among them, and
// the others lie out of view with empty boxes.
MenuLayout layOutMenu(const MenuView& view, const GlyphMap& font, glm::vec2 window, float textScale = 1.0f);
