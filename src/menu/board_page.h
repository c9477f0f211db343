// The pause menu's Board page: the board's address and the player's name as
// text fields, Join and its answer, the top ten (each row's run to watch)
// and the player's own rank, from the BoardPageView the game holds; what a
// take on each row asks of the game, and the field being edited. The pause
// menu moves over its rows. No GL, no network here.
#pragma once

#include "menu/board_page_view.h"
#include "menu/menu_pass.h"
#include "menu/menu_view.h"
#include "menu/settings_writer.h"
#include "menu/text_field.h"

#include <string>
#include <vector>

class BoardPage {
public:
    // The view shown from now on; it outlives the page (the pause screen's).
    void show(const BoardPageView& view) { view_ = &view; }

    int rowCount() const;
    // The fields, Join and each run: the lines that only tell are passed over.
    bool selectable(int row) const;
    // `row`, or the first row above it the player may select: the table may
    // have shrunk under the selection since the last pass.
    int selectableAtOrAbove(int row) const;

    // Enter or a click on `row`: a field is edited, Join asks the board (or
    // `notice` says what it lacks), a run is watched.
    MenuEvent take(int row, std::string& notice);
    bool editing() const { return field_.editing(); }
    // A pass while a field is edited: typing, Backspace; Enter or a click
    // takes the text (saved when it changed), Esc cancels.
    MenuEvent edit(const MenuInput& input);
    void cancelEdit() { field_.cancel(); }

    std::vector<MenuRowView> rows() const;
    // The foot's line for the selected row, `take` and `back` naming the keys.
    std::string footer(int selected, const std::string& take, const std::string& back) const;

private:
    enum class Row { Address, Name, Join, TableHead, Run, OwnRank };
    Row kindOf(int row) const;
    int runsShown() const;
    MenuRowView fieldRow(Row row) const;
    MenuRowView tableHead() const;
    MenuRowView runRow(const BoardRowView& run) const;

    const BoardPageView* view_ = &kNoBoard;
    TextField field_;
    Row edited_ = Row::Address;

    static const BoardPageView kNoBoard;
};

