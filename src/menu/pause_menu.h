// The pause screen's menu: "Paused" with Resume, Options, Controls, HUD,
// Board and Quit; the Options and HUD pages (optionItems, split at
// firstHudOption), the Controls page, where each action is bound to the next
// key or button pressed, and the Board page (board_page.h). What it shows comes as a plain
// view (menu_view.h); what it is told comes as a pass's input; what the game
// must do is what each pass returns. No GL here.
#pragma once

#include "controls/actions.h"
#include "engine/render/render_quality.h"
#include "menu/board_page.h"
#include "menu/menu_pass.h"
#include "menu/menu_view.h"
#include "settings.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct OptionItem;

class PauseMenu {
public:
    enum class Page { Main, Options, Controls, Hud, Board };

    // A pause opens it on the main page with Resume selected.
    void open();
    Page page() const { return page_; }
    int selected() const;
    bool waitingForKey() const { return binding_.has_value(); }
    // A text field takes what is typed: every key is the field's.
    bool editingText() const { return page_ == Page::Board && board_.editing(); }
    // The Board page shows `view` from now on; it outlives the menu.
    void showBoard(const BoardPageView& view) { board_.show(view); }
    // Calls off a wait for a key: the old key stays (the window lost the
    // focus, and the press that brings it back is no binding).
    void cancelWait() { binding_.reset(); }

    // One pass: moves, changes `settings` (its options and keys), and says
    // what the game must do. `layout` is the page as last laid out, for the
    // pointer.
    MenuEvent handle(const MenuInput& input, Settings& settings, const RenderQuality& drawn,
                     const MenuLayout& layout);

    // The page as it is to be shown. `keyName` names a binding for the
    // player (on the player's keyboard layout; a pad's button by its name).
    // The foot names the keys that do what it says, and a pad's buttons
    // beside them while one is connected; a question's answers are items
    // in it, and a key taken from another action is named there.
    MenuView view(const Settings& settings, const RenderQuality& drawn,
                  const std::function<std::string(const Binding&)>& keyName, bool padConnected) const;

    // A line the page shows at its foot until the next change: a save that
    // failed.
    void tell(const std::string& line) { notice_ = line; }

private:
    int rowCount() const;
    bool selectable(int row) const { return page_ != Page::Board || board_.selectable(row); }
    void moveSelection(int step);
    bool showsOptions() const { return page_ == Page::Options || page_ == Page::Hud; }
    int firstOption() const;
    int optionsShown() const;
    // The option of a row of the page shown; null for a row of no option.
    const OptionItem* optionAt(int row) const;
    MenuEvent take(Settings& settings, const RenderQuality& drawn);
    MenuEvent answer(const MenuInput& input, Settings& settings, const MenuLayout& layout);
    MenuEvent back();
    MenuEvent change(int row, int step, Settings& settings, const RenderQuality& drawn);
    MenuEvent handlePointer(const MenuInput& input, Settings& settings, const RenderQuality& drawn,
                            const std::vector<RowBox>& rows);
    MenuEvent setAlong(int row, const MenuInput& input, Settings& settings, const RenderQuality& drawn,
                       const std::vector<RowBox>& rows);
    MenuEvent bindTo(const Binding& input, Settings& settings);
    void goTo(Page page);
    void clearFoot();

    Page page_ = Page::Main;
    int selected_ = 0;
    bool confirming_ = false;           // "Back to defaults?" asked
    std::optional<Action> binding_;     // waiting for a key or button
    int dragging_ = -1;                 // the row whose value the pointer holds
    std::string notice_;
    // The key or button last bound, and the action it was taken from.
    struct MovedBinding {
        Binding binding;
        Action from;
    };
    std::optional<MovedBinding> moved_;
    BoardPage board_;
};
