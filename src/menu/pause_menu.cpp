#include "menu/pause_menu.h"

#include "menu/key_names.h"
#include "menu/options.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kMainItems[] = {"Resume", "Options", "Controls", "HUD", "Board", "Quit"};
const int kMainRows = 6;
enum MainRow { kResume, kOptions, kControls, kHud, kBoard, kQuit };
const char* const kBackToDefaults = "Back to defaults";
// The question's answers, in the foot in this order.
enum Answer { kYes, kNo };
// An item with more values than this is a range, set along a bar.
const int kLongestChoice = 4;


MenuRowView rowOf(std::string label, std::string value = "", float fraction = -1.0f, bool warning = false)
{
    MenuRowView row;
    row.label = std::move(label);
    row.value = std::move(value);
    row.fraction = fraction;
    row.warning = warning;
    return row;
}

MenuEvent happened(MenuEvent::Kind kind, int option = -1)
{
    MenuEvent event;
    event.kind = kind;
    event.option = option;
    return event;
}
bool isRange(const OptionItem& item) { return !item.words && item.steps > kLongestChoice; }

float barFraction(const OptionItem& item, int step)
{
    return item.steps > 1 ? float(step) / float(item.steps - 1) : 0.0f;
}

// The step under the pointer along a value's bar.
int stepAlong(const OptionItem& item, const ScreenBox& box, float x)
{
    const float width = std::max(1.0f, box.max.x - box.min.x);
    const float along = std::clamp((x - box.min.x) / width, 0.0f, 1.0f);
    return int(std::lround(along * float(item.steps - 1)));
}

}  // namespace

void PauseMenu::open()
{
    page_ = Page::Main;
    selected_ = kResume;
    confirming_ = false;
    binding_.reset();
    dragging_ = -1;
    board_.cancelEdit();
    clearFoot();
}

// What the foot told of the last change goes with the next.
void PauseMenu::clearFoot()
{
    notice_.clear();
    moved_.reset();
}

int PauseMenu::rowCount() const
{
    switch (page_) {
    case Page::Main: return kMainRows;
    case Page::Options:
    case Page::Hud: return optionsShown() + 1;
    case Page::Controls: return kActionCount + 1;
    case Page::Board: return board_.rowCount();
    }
    return 0;
}

int PauseMenu::selected() const
{
    return page_ == Page::Board ? board_.selectableAtOrAbove(selected_) : selected_;
}

// Up and down pass over the rows that only tell; the first row of every page
// is one to select.
void PauseMenu::moveSelection(int step)
{
    const int count = rowCount();
    do selected_ = (selected_ + count + step) % count;
    while (!selectable(selected_));
}

int PauseMenu::firstOption() const { return page_ == Page::Hud ? firstHudOption() : 0; }

int PauseMenu::optionsShown() const
{
    if (page_ == Page::Options) return firstHudOption();
    return page_ == Page::Hud ? int(optionItems().size()) - firstHudOption() : 0;
}

const OptionItem* PauseMenu::optionAt(int row) const
{
    return row >= 0 && row < optionsShown() ? &optionItems()[firstOption() + row] : nullptr;
}

void PauseMenu::goTo(Page page)
{
    const Page from = page_;
    page_ = page;
    const int openedBy = from == Page::Controls ? kControls
                         : from == Page::Hud    ? kHud
                         : from == Page::Board  ? kBoard
                                                : kOptions;
    selected_ = page == Page::Main ? openedBy : 0;
    confirming_ = false;
    dragging_ = -1;
    clearFoot();
}

MenuEvent PauseMenu::handle(const MenuInput& input, Settings& settings, const RenderQuality& drawn,
                            const MenuLayout& layout)
{
    if (binding_) {
        if (input.back) binding_.reset();  // the old key stays
        else if (input.pressed && bindable(*input.pressed)) return bindTo(*input.pressed, settings);
        return {};
    }
    if (editingText()) return board_.edit(input);
    if (confirming_) return answer(input, settings, layout);
    selected_ = selected();
    if (input.up) moveSelection(-1);
    if (input.down) moveSelection(+1);
    if (input.left) return change(selected_, -1, settings, drawn);
    if (input.right) return change(selected_, +1, settings, drawn);
    if (input.take) return take(settings, drawn);
    if (input.back) return back();
    return handlePointer(input, settings, drawn, layout.rows);
}

// "Back to defaults?" is asked until the player answers, however many passes
// that takes: Enter, a click on Yes or on the item again is yes; Esc, a move
// or a click on No or elsewhere is no.
MenuEvent PauseMenu::answer(const MenuInput& input, Settings& settings, const MenuLayout& layout)
{
    const auto clickedOn = [&](const ScreenBox& box) { return input.clicked && box.contains(input.pointer); };
    const int item = rowCount() - 1;
    const bool onItem = item < int(layout.rows.size()) && clickedOn(layout.rows[item].row);
    const bool onYes = kYes < int(layout.answers.size()) && clickedOn(layout.answers[kYes]);
    const bool yes = input.take || onItem || onYes;
    const bool no = input.back || input.up || input.down || input.left || input.right || input.clicked;
    if (!yes && !no) return {};
    confirming_ = false;
    if (!yes) return {};
    if (showsOptions()) {
        resetOptions(settings);
        return happened(MenuEvent::Kind::OptionsReset);
    }
    settings.keys = defaultBindings();
    settings.padKeys = defaultPadBindings();
    return happened(MenuEvent::Kind::KeysReset);
}

// Enter: a page opens, an action waits for its key, a setting's value steps
// on (round to its first), defaults are asked for.
MenuEvent PauseMenu::take(Settings& settings, const RenderQuality& drawn)
{
    clearFoot();
    if (page_ == Page::Main) {
        switch (selected_) {
        case kResume: return happened(MenuEvent::Kind::Resume);
        case kOptions: goTo(Page::Options); return {};
        case kControls: goTo(Page::Controls); return {};
        case kHud: goTo(Page::Hud); return {};
        case kBoard: goTo(Page::Board); return happened(MenuEvent::Kind::BoardOpened);
        default: return happened(MenuEvent::Kind::Quit);
        }
    }
    if (page_ == Page::Board) return board_.take(selected_, notice_);
    if (selected_ == rowCount() - 1) {
        confirming_ = true;
        return {};
    }
    if (page_ == Page::Controls) {
        binding_ = static_cast<Action>(selected_);
        return {};
    }
    const OptionItem* item = optionAt(selected_);
    if (!item) return {};
    const int next = (item->stepOf(settings, drawn) + 1) % item->steps;
    item->setStep(settings, next);
    return happened(MenuEvent::Kind::OptionChanged, firstOption() + selected_);
}

// Back from the first page is back to play, as back from every other page
// is to the page before: leaving the game is the Quit item's, never a slip
// of one Esc too many.
MenuEvent PauseMenu::back()
{
    if (page_ == Page::Main) return happened(MenuEvent::Kind::Resume);
    goTo(Page::Main);
    return {};
}

MenuEvent PauseMenu::change(int row, int step, Settings& settings, const RenderQuality& drawn)
{
    const OptionItem* item = optionAt(row);
    if (!item) return {};
    const int from = item->stepOf(settings, drawn);
    const int to = std::clamp(from + step, 0, item->steps - 1);
    if (to == from) return {};
    item->setStep(settings, to);
    clearFoot();
    return happened(MenuEvent::Kind::OptionChanged, firstOption() + row);
}

// A click takes the row it lands on; on a range's value it sets the value
// where it lands, and a drag goes on setting it while the button is held. A
// press and its release may come in the same pass (a tap on a touchpad): the
// click sets the value and starts no drag.
MenuEvent PauseMenu::handlePointer(const MenuInput& input, Settings& settings, const RenderQuality& drawn,
                                   const std::vector<RowBox>& rows)
{
    if (!input.buttonHeld) dragging_ = -1;
    if (dragging_ >= 0 && dragging_ < int(rows.size())) return setAlong(dragging_, input, settings, drawn, rows);
    if (!input.clicked) return {};
    for (int r = 0; r < int(rows.size()) && r < rowCount(); ++r) {
        if (!rows[r].row.contains(input.pointer)) continue;
        if (!selectable(r)) return {};
        selected_ = r;
        const OptionItem* item = optionAt(r);
        if (item && isRange(*item) && rows[r].value.contains(input.pointer)) {
            if (input.buttonHeld) dragging_ = r;
            return setAlong(r, input, settings, drawn, rows);
        }
        return take(settings, drawn);
    }
    return {};
}

// A range's value set to the step under the pointer along its bar.
MenuEvent PauseMenu::setAlong(int row, const MenuInput& input, Settings& settings, const RenderQuality& drawn,
                              const std::vector<RowBox>& rows)
{
    const OptionItem* item = optionAt(row);
    if (!item) return {};
    const int step = stepAlong(*item, rows[row].value, input.pointer.x);
    return change(row, step - item->stepOf(settings, drawn), settings, drawn);
}

MenuEvent PauseMenu::bindTo(const Binding& input, Settings& settings)
{
    const Action action = *binding_;
    binding_.reset();
    const bool pad = input.kind == Binding::Kind::PadButton;
    MenuEvent event = happened(MenuEvent::Kind::KeyBound);
    event.action = action;
    event.pad = pad;
    event.unbound = bindIn(pad ? settings.padKeys : settings.keys, action, input);
    if (event.unbound) moved_ = MovedBinding{input, *event.unbound};
    return event;
}

namespace {

// "P, Start, Esc or B": the names given, the empty ones left out.
std::string anyOf(const std::vector<std::string>& names)
{
    std::string listed;
    std::vector<std::string> given;
    for (const std::string& name : names)
        if (!name.empty()) given.push_back(name);
    for (std::size_t i = 0; i < given.size(); ++i)
        listed += (i == 0 ? "" : i + 1 == given.size() ? " or " : ", ") + given[i];
    return listed;
}

std::string boundName(const Binding& binding, const std::function<std::string(const Binding&)>& keyName)
{
    return binding.kind == Binding::Kind::None ? std::string() : keyName(binding);
}

}  // namespace

MenuView PauseMenu::view(const Settings& settings, const RenderQuality& drawn,
                         const std::function<std::string(const Binding&)>& keyName, bool padConnected) const
{
    // A pad's A and B take and go back in every menu, beside Enter and Esc.
    const std::string take = padConnected ? "Enter or A" : "Enter";
    const std::string back = padConnected ? "Esc or B" : "Esc";
    MenuView v;
    if (page_ == Page::Main) {
        v.title = "Paused";
        for (const char* item : kMainItems) v.rows.push_back(rowOf(item));
        const int pause = int(Action::Pause);
        v.footer = anyOf({boundName(settings.keys[pause], keyName),
                          padConnected ? boundName(settings.padKeys[pause], keyName) : "", "Esc",
                          padConnected ? "B" : ""}) +
                   " plays on";
    } else if (showsOptions()) {
        v.title = page_ == Page::Hud ? "HUD" : "Options";
        for (int r = 0; r < optionsShown(); ++r) {
            const OptionItem& item = *optionAt(r);
            const int step = item.stepOf(settings, drawn);
            v.rows.push_back(
                rowOf(item.label, item.shown(settings, drawn), isRange(item) ? barFraction(item, step) : -1.0f));
        }
        v.rows.push_back(rowOf(kBackToDefaults));
        v.footer = "Left and Right change a value, " + back + " goes back";
    } else if (page_ == Page::Board) {
        v.title = "Board";
        v.rows = board_.rows();
        v.footer = board_.footer(selected(), take, back);
    } else {
        v.title = "Controls";
        v.valueHeading = "Keyboard and mouse";
        v.secondHeading = "Gamepad";
        for (int a = 0; a < kActionCount; ++a) {
            const Binding& binding = settings.keys[a];
            const Binding& pad = settings.padKeys[a];
            const bool unbound = binding.kind == Binding::Kind::None;
            const bool waiting = binding_ && int(*binding_) == a;
            MenuRowView row = rowOf(actionLabel(static_cast<Action>(a)),
                                    waiting ? "press a key" : unbound ? "unbound" : keyName(binding), -1.0f,
                                    unbound || waiting);
            row.second = waiting ? "or a button" : pad.kind == Binding::Kind::None ? "-" : keyName(pad);
            v.rows.push_back(row);
        }
        v.rows.push_back(rowOf(kBackToDefaults));
        v.footer = take + ", then a key or a button, binds an action; " + back + " goes back";
    }
    v.rows[selected()].selected = true;
    if (binding_) {
        v.footer = std::string("Press a key, a mouse button or a pad's button for ") + actionLabel(*binding_) + "; " +
                   back + " cancels";
    } else if (confirming_) {
        v.footer = std::string(showsOptions() ? "Every option" : "Every key") + " back to its default?";
        v.answers = {"Yes (" + take + ")", "No (" + back + ")"};
        v.footerWarning = true;
    } else if (!notice_.empty()) {
        v.footer = notice_;
        v.footerWarning = true;
    } else if (moved_) {
        const bool pad = moved_->binding.kind == Binding::Kind::PadButton;
        v.footer = keyName(moved_->binding) + " moved from " + actionLabel(moved_->from) +
                   (pad ? ", which now has no button" : ", which is now unbound");
        v.footerWarning = true;
    }
    return v;
}
