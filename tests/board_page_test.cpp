// The menu's text entry and the Board page without a window: what a field
// takes of the characters typed (the name's rules among them), keeping and
// cancelling an edit, the events the page raises (opened, join, watch, the
// fields saved), and the rows the keys and the pointer reach, over a fixed
// stand-in view of the board.
#include "menu/pause_menu.h"

#include "menu/key_names.h"
#include "menu/text_field.h"
#include "stand_in_font.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FieldCase {
    const char* name;
    FieldRule rule;
    const char* before;
    std::u32string typed;
    int erased;
    const char* kept;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class FieldTyping : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldTyping, TakesWhatItsRuleAllowsAndKeepsIt)
{
    const FieldCase& c = GetParam();
    TextField field;
    field.begin(c.before, c.rule);
    field.type(c.typed);
    field.erase(c.erased);
    EXPECT_EQ(field.shown(), field.text() + TextField::kCaret);
    EXPECT_EQ(field.take(), c.kept);
    EXPECT_FALSE(field.editing());
}

const std::u32string k30Letters = U"abcdefghijklmnopqrstuvwxyzabcd";

INSTANTIATE_TEST_SUITE_P(
    Table, FieldTyping,
    ::testing::Values(
        FieldCase{"NameTyped", FieldRule::Name, "", U"Ana-2_b c", 0, "Ana-2_b c"},
        FieldCase{"NameRefusesMarkupQuotesAndAccents", FieldRule::Name, "Jo", U"<\"é;!>/x", 0, "Jox"},
        FieldCase{"NameStopsAt24", FieldRule::Name, "", k30Letters, 0, "abcdefghijklmnopqrstuvwx"},
        FieldCase{"NameLosesTheSpacesAtItsEnds", FieldRule::Name, "", U"  Ana  ", 0, "Ana"},
        FieldCase{"BackspaceErasesTheLast", FieldRule::Name, "Anna", U"", 2, "An"},
        FieldCase{"BackspacePastTheStartLeavesNothing", FieldRule::Name, "An", U"", 5, ""},
        FieldCase{"AddressTakesAUrl", FieldRule::Address, "", U"http://127.0.0.1:8080/", 0,
                  "http://127.0.0.1:8080/"},
        FieldCase{"AddressRefusesSpacesAndControls", FieldRule::Address, "http://b", U" o\tr\x7f" U"d", 0,
                  "http://bord"}),
    [](const auto& info) { return std::string(info.param.name); });

// The stand-in view: a board with an address, a name, an answer to Join and
// a full table, ten runs with the longest names the board takes.
BoardPageView fullBoard()
{
    BoardPageView board;
    board.url = "http://scores.example.org:8080/mudfray/board/with/a/long/path/to/see/it/cut";
    board.name = "Ana";
    board.joinLine = "Joined as Ana";
    board.table = BoardPageView::Table::Shown;
    for (int r = 1; r <= 10; ++r)
        board.rows.push_back({r, "Bramblewick_the_Third_" + std::to_string(r), 100000 - r * 731, 61.0 * r + 7.4,
                              1000 + r});
    board.ownRankLine = "12 of 340";
    return board;
}

enum Row { kAddress, kName, kJoin, kTableHead, kFirstRun };
const int kBoardOnTheFirstPage = 4;

class BoardPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu.showBoard(board);
        menu.open();
        for (int row = 0; row < kBoardOnTheFirstPage; ++row) down();
        opened = take();
    }

    MenuEvent step(const MenuInput& in)
    {
        const MenuEvent event = menu.handle(in, settings, RenderQuality{}, layout);
        layout = layOutMenu(view(), standInFont(), glm::vec2(1280.0f, 720.0f));
        return event;
    }
    MenuEvent down()
    {
        MenuInput in;
        in.down = true;
        return step(in);
    }
    MenuEvent up()
    {
        MenuInput in;
        in.up = true;
        return step(in);
    }
    MenuEvent take()
    {
        MenuInput in;
        in.take = true;
        return step(in);
    }
    MenuEvent back()
    {
        MenuInput in;
        in.back = true;
        return step(in);
    }
    MenuEvent type(std::u32string typed, int erased = 0)
    {
        MenuInput in;
        in.typed = std::move(typed);
        in.erased = erased;
        return step(in);
    }
    MenuEvent clickOn(int row)
    {
        MenuInput in;
        in.clicked = true;
        in.pointer = (layout.rows[row].row.min + layout.rows[row].row.max) * 0.5f;
        return step(in);
    }
    void goToRow(int row)
    {
        for (int moves = 0; menu.selected() != row; ++moves) {
            if (moves > 30) return ADD_FAILURE() << "row " << row << " is never selected";
            down();
        }
    }
    MenuView view() const { return menu.view(settings, RenderQuality{}, bindingName, false); }
    std::string valueOf(int row) const { return view().rows[row].value; }

    BoardPageView board = fullBoard();
    PauseMenu menu;
    Settings settings;
    MenuLayout layout;
    MenuEvent opened;
};

TEST_F(BoardPageTest, OpeningThePageAsksForTheTable)
{
    EXPECT_EQ(opened.kind, MenuEvent::Kind::BoardOpened);
    EXPECT_EQ(menu.page(), PauseMenu::Page::Board);
    EXPECT_EQ(view().title, "Board");
    back();
    EXPECT_EQ(menu.page(), PauseMenu::Page::Main);
    EXPECT_EQ(menu.selected(), kBoardOnTheFirstPage) << "back on the item that opened the page";
}

TEST_F(BoardPageTest, ANameTypedAndKeptIsSavedWithTheAddressAsItWas)
{
    goToRow(kName);
    take();
    EXPECT_TRUE(menu.editingText());
    type(U"xy!", 4);  // Ana, then "xy", then four erases: "A"
    type(U"lex");
    EXPECT_EQ(valueOf(kName), std::string("Alex") + TextField::kCaret);
    const MenuEvent saved = take();
    EXPECT_FALSE(menu.editingText());
    EXPECT_EQ(saved.kind, MenuEvent::Kind::BoardFieldsSaved);
    EXPECT_EQ(saved.name, "Alex");
    EXPECT_EQ(saved.url, board.url);
}

TEST_F(BoardPageTest, EscCancelsAnEditAndAnUnchangedFieldIsNotSaved)
{
    take();  // the address
    type(U"/more");
    EXPECT_EQ(back().kind, MenuEvent::Kind::None);
    EXPECT_FALSE(menu.editingText());
    EXPECT_EQ(menu.page(), PauseMenu::Page::Board) << "Esc ends the edit, not the page";
    EXPECT_EQ(valueOf(kAddress), board.url);
    take();
    type(U"x", 1);
    EXPECT_EQ(take().kind, MenuEvent::Kind::None);
}

TEST_F(BoardPageTest, JoinAsksTheBoardOnlyWithAnAddressAndAName)
{
    goToRow(kJoin);
    const MenuEvent join = take();
    EXPECT_EQ(join.kind, MenuEvent::Kind::BoardJoin);
    EXPECT_EQ(join.url, board.url);
    EXPECT_EQ(join.name, "Ana");
    EXPECT_EQ(valueOf(kJoin), "Joined as Ana") << "the answer beside Join";
    board.name.clear();
    EXPECT_EQ(take().kind, MenuEvent::Kind::None);
    EXPECT_EQ(view().footer, "Join needs the board's address and a name");
}

TEST_F(BoardPageTest, TheKeysAndThePointerReachEveryRunAndPassOverTheLinesThatOnlyTell)
{
    goToRow(kJoin);
    down();
    EXPECT_EQ(menu.selected(), int(kFirstRun)) << "the table's head is passed over";
    for (int r = 0; r < 9; ++r) down();
    const MenuEvent watch = take();
    EXPECT_EQ(watch.kind, MenuEvent::Kind::BoardWatch);
    EXPECT_EQ(watch.runId, 1010);
    down();
    EXPECT_EQ(menu.selected(), int(kAddress)) << "the own rank passed over, round to the first row";
    up();
    EXPECT_EQ(menu.selected(), kFirstRun + 9);

    EXPECT_EQ(clickOn(kTableHead).kind, MenuEvent::Kind::None);
    EXPECT_EQ(clickOn(kFirstRun + 9 + 1).kind, MenuEvent::Kind::None) << "the own rank's line";
    const MenuEvent clicked = clickOn(kFirstRun + 2);
    EXPECT_EQ(clicked.kind, MenuEvent::Kind::BoardWatch);
    EXPECT_EQ(clicked.runId, 1003);

    // While the run is fetched, and when it cannot be, the run's foot says so.
    EXPECT_EQ(view().footer, "Enter watches this run; Esc goes back");
    board.watchLine = "The run could not be fetched";
    EXPECT_EQ(view().footer, "The run could not be fetched");
}

// The table goes back to "Loading..." under a selected run: the selection
// falls back to Join, and nothing reads a run that is gone.
TEST_F(BoardPageTest, ATableThatShrinksUnderTheSelectionLeavesItOnARow)
{
    goToRow(kFirstRun + 5);
    board.table = BoardPageView::Table::Loading;
    EXPECT_EQ(menu.selected(), int(kJoin));
    EXPECT_EQ(valueOf(kTableHead), "Loading...");
    EXPECT_EQ(take().kind, MenuEvent::Kind::BoardJoin);
}

}  // namespace
