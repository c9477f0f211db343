#include "menu/board_page.h"

#include <algorithm>
#include <cmath>

namespace {

// The rows before the table: the two fields and Join, then the table's head.
const int kFirstRun = 4;

const char* const kAddressLabel = "Board address";
const char* const kNameLabel = "Name";
const char* const kJoinLabel = "Join";
const char* const kTableLabel = "Top ten";
const char* const kOwnRankLabel = "Your rank";

// "3:07": a run's time as the end screen gives it, whole seconds.
std::string minutesAndSeconds(double seconds)
{
    const long whole = std::max(0L, std::lround(std::floor(seconds)));
    const long s = whole % 60;
    return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

MenuRowView rowOf(std::string label, std::string value = "")
{
    MenuRowView row;
    row.label = std::move(label);
    row.value = std::move(value);
    return row;
}

MenuEvent boardEvent(MenuEvent::Kind kind, std::string url = "", std::string name = "")
{
    MenuEvent event;
    event.kind = kind;
    event.url = std::move(url);
    event.name = std::move(name);
    return event;
}

}  // namespace

const BoardPageView BoardPage::kNoBoard{};

int BoardPage::runsShown() const
{
    return view_->table == BoardPageView::Table::Shown ? int(view_->rows.size()) : 0;
}

int BoardPage::rowCount() const { return kFirstRun + runsShown() + (view_->ownRankLine.empty() ? 0 : 1); }

BoardPage::Row BoardPage::kindOf(int row) const
{
    if (row < kFirstRun) return static_cast<Row>(row);
    return row < kFirstRun + runsShown() ? Row::Run : Row::OwnRank;
}

bool BoardPage::selectable(int row) const
{
    const Row kind = kindOf(row);
    return kind != Row::TableHead && kind != Row::OwnRank;
}

int BoardPage::selectableAtOrAbove(int row) const
{
    row = std::clamp(row, 0, rowCount() - 1);
    while (row > 0 && !selectable(row)) --row;
    return row;
}

MenuEvent BoardPage::take(int row, std::string& notice)
{
    switch (kindOf(row)) {
    case Row::Address: field_.begin(view_->url, FieldRule::Address); break;
    case Row::Name: field_.begin(view_->name, FieldRule::Name); break;
    case Row::Join:
        if (!view_->url.empty() && !view_->name.empty())
            return boardEvent(MenuEvent::Kind::BoardJoin, view_->url, view_->name);
        notice = "Join needs the board's address and a name";
        return {};
    case Row::Run: {
        MenuEvent watch = boardEvent(MenuEvent::Kind::BoardWatch);
        watch.runId = view_->rows[std::size_t(row - kFirstRun)].runId;
        return watch;
    }
    case Row::TableHead:
    case Row::OwnRank: return {};
    }
    edited_ = kindOf(row);
    return {};
}

MenuEvent BoardPage::edit(const MenuInput& input)
{
    if (input.back) {
        field_.cancel();
        return {};
    }
    field_.type(input.typed);
    field_.erase(input.erased);
    if (!input.take && !input.clicked) return {};
    const std::string text = field_.take();
    const bool address = edited_ == Row::Address;
    if (text == (address ? view_->url : view_->name)) return {};
    return boardEvent(MenuEvent::Kind::BoardFieldsSaved, address ? text : view_->url, address ? view_->name : text);
}

MenuRowView BoardPage::fieldRow(Row row) const
{
    const bool address = row == Row::Address;
    const std::string& saved = address ? view_->url : view_->name;
    MenuRowView shown = rowOf(address ? kAddressLabel : kNameLabel);
    shown.field = true;
    if (editing() && edited_ == row) shown.value = field_.shown();
    else shown.value = saved.empty() ? (address ? "none: the board is off" : "none") : saved;
    shown.warning = saved.empty() && !(editing() && edited_ == row);
    return shown;
}

// Over the runs, their columns' names; without runs, why there are none.
MenuRowView BoardPage::tableHead() const
{
    switch (view_->table) {
    case BoardPageView::Table::Loading: return rowOf(kTableLabel, "Loading...");
    case BoardPageView::Table::Failed: {
        MenuRowView failed = rowOf("", view_->tableLine);
        failed.warning = true;
        failed.fitsAlone = true;
        return failed;
    }
    case BoardPageView::Table::Shown: break;
    }
    if (view_->rows.empty()) return rowOf(kTableLabel, "No runs yet");
    MenuRowView head = rowOf(kTableLabel, "Score");
    head.second = "Time";
    return head;
}

MenuRowView BoardPage::runRow(const BoardRowView& run) const
{
    MenuRowView row = rowOf(std::to_string(run.rank) + ". " + run.player, std::to_string(run.score));
    row.second = minutesAndSeconds(run.seconds);
    return row;
}

std::vector<MenuRowView> BoardPage::rows() const
{
    MenuRowView join = rowOf(kJoinLabel, view_->joinLine);
    join.fitsAlone = true;
    std::vector<MenuRowView> rows{fieldRow(Row::Address), fieldRow(Row::Name), join, tableHead()};
    for (int r = 0; r < runsShown(); ++r) rows.push_back(runRow(view_->rows[std::size_t(r)]));
    if (!view_->ownRankLine.empty()) rows.push_back(rowOf(kOwnRankLabel, view_->ownRankLine));
    return rows;
}

std::string BoardPage::footer(int selected, const std::string& take, const std::string& back) const
{
    if (editing() && edited_ == Row::Name)
        return "A name is letters, digits, spaces, - or _; " + take + " keeps it, " + back + " cancels";
    if (editing()) return "Type the board's address; " + take + " keeps it, " + back + " cancels";
    switch (kindOf(selected)) {
    case Row::Address:
    case Row::Name: return take + " edits; " + back + " goes back";
    case Row::Join: return take + " joins the board with this name; " + back + " goes back";
    case Row::Run:
        if (!view_->watchLine.empty()) return view_->watchLine;
        return take + " watches this run; " + back + " goes back";
    case Row::TableHead:
    case Row::OwnRank: break;
    }
    return back + " goes back";
}

