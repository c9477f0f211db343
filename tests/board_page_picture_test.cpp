// The Board page as the game draws it, over a stand-in view of the board
// (loading, a full table, an error line) at the smallest window and at
// 1920 x 1080: the words stay inside the page's panel, the selected row is
// highlighted, and each picture is left in the build folder as
// board-<state>-<width>x<height>.png for a person to look at.
#include "game_fixture.h"

#include "game/text_renderer.h"
#include "menu/key_names.h"
#include "menu/pause_menu.h"
#include "png_file.h"
#include "screen.h"
#include "screens/menu_picture.h"
#include "screens/renderer.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

BoardPageView standInBoard(BoardPageView::Table table)
{
    BoardPageView board;
    board.url = "http://127.0.0.1:8080";
    board.name = "Ana";
    board.table = table;
    if (table == BoardPageView::Table::Failed) {
        board.joinLine = "The board cannot be reached";
        board.tableLine = "The board cannot be reached";
        return board;
    }
    board.joinLine = "Joined as Ana";
    if (table == BoardPageView::Table::Loading) return board;
    const char* const names[] = {"Kestrel", "Bramblewick_the_Third", "mo", "Ana", "Quillon-7",
                                 "Tess", "old grey fox", "Zed", "Hollis", "Rue"};
    for (int r = 0; r < 10; ++r)
        board.rows.push_back({r + 1, names[r], 48210 - r * 2731, 412.5 - r * 23.0, 100 + r});
    board.ownRankLine = "12 of 340";
    return board;
}

struct PictureCase {
    const char* state;
    BoardPageView::Table table;
    int width, height;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.state << c.width; }

class BoardPagePicture : public GameFixture, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(BoardPagePicture, TheWordsLieInsideThePanelAndTheSelectedRowShows)
{
    const PictureCase& c = GetParam();
    const BoardPageView board = standInBoard(c.table);
    PauseMenu menu;
    menu.showBoard(board);
    menu.open();
    Settings none;
    MenuInput down, take;
    down.down = true;
    take.take = true;
    for (int row = 0; row < 4; ++row) menu.handle(down, none, RenderQuality{}, MenuLayout{});
    ASSERT_EQ(menu.handle(take, none, RenderQuality{}, MenuLayout{}).kind, MenuEvent::Kind::BoardOpened);
    const int toSelect = c.table == BoardPageView::Table::Shown ? 6 : 1;  // the third run, or the name
    while (menu.selected() != toSelect) menu.handle(down, none, RenderQuality{}, MenuLayout{});

    GLuint target = 0, colour = 0;
    glGenFramebuffers(1, &target);
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, c.width, c.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    screenWidth = float(c.width);
    screenHeight = float(c.height);
    resizeText(screenWidth, screenHeight, game->renderer().programs().text);
    glViewport(0, 0, c.width, c.height);
    glClearColor(0.18f, 0.2f, 0.22f, 1.0f);  // a frozen frame's grey
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);  // as the dimming before the page leaves it
    const MenuLayout layout = drawMenuPage(menu.view(none, RenderQuality{}, bindingName, false), game->renderer());
    std::vector<unsigned char> pixels(std::size_t(c.width) * std::size_t(c.height) * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, c.width, c.height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteTextures(1, &colour);
    glDeleteFramebuffers(1, &target);
    glEnable(GL_DEPTH_TEST);

    int brightOutside = 0, brightInside = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const unsigned char* p = &pixels[(std::size_t(y) * std::size_t(c.width) + std::size_t(x)) * 3];
            if (std::max({p[0], p[1], p[2]}) < 150) continue;
            (layout.panel.contains(glm::vec2(x, y)) ? brightInside : brightOutside) += 1;
        }
    EXPECT_EQ(brightOutside, 0) << "words drawn outside the page's panel";
    EXPECT_GT(brightInside, c.width * c.height / 400) << "the page's words are drawn";
    EXPECT_TRUE(layout.highlight.max.y > layout.highlight.min.y) << "the selected row is highlighted";

    std::vector<unsigned char> topDown(pixels.size());
    const std::size_t rowBytes = std::size_t(c.width) * 3;
    for (int y = 0; y < c.height; ++y)
        std::copy_n(&pixels[std::size_t(y) * rowBytes], rowBytes, &topDown[std::size_t(c.height - 1 - y) * rowBytes]);
    const std::string name = std::string(MUDFRAY_BUILD_DIR "/board-") + c.state + "-" + std::to_string(c.width) +
                             "x" + std::to_string(c.height) + ".png";
    EXPECT_TRUE(writePng(name, c.width, c.height, 3, topDown));
}

INSTANTIATE_TEST_SUITE_P(
    States, BoardPagePicture,
    ::testing::Values(PictureCase{"loading", BoardPageView::Table::Loading, 640, 360},
                      PictureCase{"loading", BoardPageView::Table::Loading, 1920, 1080},
                      PictureCase{"table", BoardPageView::Table::Shown, 640, 360},
                      PictureCase{"table", BoardPageView::Table::Shown, 1920, 1080},
                      PictureCase{"error", BoardPageView::Table::Failed, 640, 360},
                      PictureCase{"error", BoardPageView::Table::Failed, 1920, 1080}),
    [](const auto& info) {
        return std::string(info.param.state) + std::to_string(info.param.width);
    });

}  // namespace
