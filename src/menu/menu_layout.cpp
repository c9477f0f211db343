// The pause menu's pages laid out for the window: a panel in the middle, the
// title above the rows, a row per item with its value in a column of its own
// (a range with its bar under it), and the page's line at the foot. The font
// grows with the window, as the HUD's does; a page of many rows packs them
// closer and smaller down to a legible least, below which the page shows
// the rows that fit around the selected one; the player's text size scales
// both. A narrow window shrinks what would not fit its column (a text field
// shows the end of its text that fits instead), so every page
// fits from 640 x 360 up, at any shape and text size.
#include "menu/menu_view.h"

#include "game/palette.h"

#include <algorithm>

namespace {

const glm::vec3 kTitleColor = kBestGold;
const glm::vec3 kRowColor = kPromptWhite;
const glm::vec3 kSelectedColor = kScorePink;
const glm::vec3 kValueColor = kAmmoTeal;
const glm::vec3 kWarningColor = kWarningOrange;
const glm::vec3 kFooterColor = kHudGrey;
const glm::vec3 kPadColor = kLivesRose;

// Heights as parts of the window's height; scales as parts of the font.
const float kLongestRowStep = 0.085f;
// The closest rows, at the game's own text size: at 640 x 360 their capitals
// are 8 pixels high.
const float kLeastRowStep = 0.036f;
const float kPageHeight = 0.84f;    // the title, the rows and the footer
const float kTitleRows = 1.7f;      // the title's room, in rows
const float kFooterRows = 1.5f;
const float kHeadingRows = 0.8f;    // the columns' headings, under the title
const float kGlyphShare = 0.62f;    // of a row's height, a row's capital letters
const float kLongestRowScale = 1.0f;
const float kTitleToRow = 1.5f;
const float kFooterToRow = 0.75f;
const float kMainPanelWidth = 0.42f;  // of the window's width
const float kPagePanelWidth = 0.8f;
const float kValueColumn = 0.5f;      // where values begin, in the panel's width
const float kTwoValueColumn = 0.4f;   // the same with a second value beside the first
const float kColumnGap = 0.5f;        // the least room between two columns' texts, in rows
// The foot's line, smaller than the rows, is never drawn smaller than the
// rows or this many pixels of the font, whichever is less: at 640 x 360 it
// would be a blur.
const float kLeastFooterPixels = 12.0f;
const float kBarHeight = 0.09f;       // a range's bar, in rows
const float kBarDrop = 0.22f;         // below the row's baseline
const float kAnswerGap = 0.8f;        // between the foot's line and each answer, in rows

struct Frame {
    float rowStep;
    float rowScale;
    float top;  // of the title's room
    ScreenBox panel;
    float fontPixels;
    int firstShown;
    int shownRows;
};

float headingRows(const MenuView& view) { return view.valueHeading.empty() ? 0.0f : kHeadingRows; }

int selectedRow(const MenuView& view)
{
    const auto selected =
        std::find_if(view.rows.begin(), view.rows.end(), [](const MenuRowView& r) { return r.selected; });
    return selected == view.rows.end() ? 0 : int(selected - view.rows.begin());
}

// The first row in view: the selected one as near the middle as the page's
// ends allow, so that a move up or down shows what comes next.
int firstShownRow(const MenuView& view, int shown)
{
    const int count = int(view.rows.size());
    return std::clamp(selectedRow(view) - shown / 2, 0, std::max(0, count - shown));
}

Frame frameFor(const MenuView& view, glm::vec2 window, bool withValues, float textScale)
{
    const float extras = kTitleRows + headingRows(view) + kFooterRows;
    const float room = window.y * kPageHeight;
    const int count = int(view.rows.size());
    const float packed = std::min(window.y * kLongestRowStep * textScale, room / (float(count) + extras));
    const float step = std::max(packed, window.y * kLeastRowStep * textScale);
    const int shown = std::clamp(int(std::floor(room / step - extras + 1e-3f)), 1, std::max(1, count));
    const float fontPixels = float(textPixelHeight(window.x, window.y));
    const float scale = std::min(kLongestRowScale * textScale, kGlyphShare * step / fontPixels);
    const float height = (float(shown) + extras) * step;
    const float width = window.x * (withValues ? kPagePanelWidth : kMainPanelWidth);
    const glm::vec2 low((window.x - width) * 0.5f, (window.y - height) * 0.5f);
    return {step,  scale, low.y + height, {low, low + glm::vec2(width, height)}, fontPixels,
            firstShownRow(view, shown), shown};
}

// `scale`, or less, so that `text` spans at most `room` pixels: a text's
// width grows with its scale.
float fitted(const GlyphMap& font, const std::string& text, float scale, float room)
{
    const InkBox ink = inkBox(font, text, 0.0f, 0.0f, scale);
    if (ink.empty) return scale;
    const float width = ink.max.x - ink.min.x;
    return width > room ? scale * std::max(0.0f, room) / width : scale;
}

// A field's text as it fits `room` at `scale`: whole, or its end after "...".
std::string endThatFits(const GlyphMap& font, const std::string& text, float scale, float room)
{
    const auto fits = [&](const std::string& shown) {
        const InkBox ink = inkBox(font, shown, 0.0f, 0.0f, scale);
        return ink.empty || ink.max.x - ink.min.x <= room;
    };
    if (fits(text)) return text;
    const std::string cut = "...";
    for (std::size_t from = 1; from < text.size(); ++from)
        if (fits(cut + text.substr(from))) return cut + text.substr(from);
    return cut;
}

ScreenText centredIn(const GlyphMap& font, std::string text, float left, float right, float baseline, float scale,
                     glm::vec3 color)
{
    const InkBox ink = inkBox(font, text, 0.0f, baseline, scale);
    const float x = std::floor(0.5f * (left + right - (ink.max.x - ink.min.x)) - ink.min.x);
    return {std::move(text), x, baseline, scale, color};
}

// The foot's line and its answers after it on one line, centred together and
// shrunk together to fit between `left` and `right`; each answer's box (its
// ink, a little wider, the foot's whole height) for the pointer.
void layOutFoot(MenuLayout& layout, const MenuView& view, const GlyphMap& font, float left, float right,
                float baseline, float scale, float rowStep)
{
    std::vector<std::string> pieces{view.footer};
    pieces.insert(pieces.end(), view.answers.begin(), view.answers.end());
    const float gap = kAnswerGap * rowStep;
    const float gaps = gap * float(pieces.size() - 1);
    const auto inkWidth = [&](const std::string& text, float s) {
        const InkBox ink = inkBox(font, text, 0.0f, 0.0f, s);
        return ink.empty ? 0.0f : ink.max.x - ink.min.x;
    };
    float inks = 0.0f;
    for (const std::string& piece : pieces) inks += inkWidth(piece, scale);
    if (inks + gaps > right - left && inks > 0.0f) scale *= std::max(0.0f, right - left - gaps) / inks;
    float total = gaps;
    for (const std::string& piece : pieces) total += inkWidth(piece, scale);
    float x = std::floor(0.5f * (left + right - total));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const InkBox ink = inkBox(font, pieces[i], 0.0f, baseline, scale);
        const glm::vec3 color = i > 0 ? kRowColor : view.footerWarning ? kWarningColor : kFooterColor;
        layout.texts.push_back({pieces[i], std::floor(x - ink.min.x), baseline, scale, color});
        const float width = inkWidth(pieces[i], scale);
        if (i > 0) layout.answers.push_back({{x - gap * 0.25f, layout.panel.min.y}, {x + width + gap * 0.25f, baseline + 0.68f * rowStep}});
        x += width + gap;
    }
}

// A page shown in part says which rows are in view, "9-16 of 19", between
// the title and the panel's right edge, so the player knows there is more.
// `left` is where the title's ink ends; with no legible room there (a tall
// narrow window) the page goes without.
void layOutPlaceInPage(MenuLayout& layout, const MenuView& view, const GlyphMap& font, float left, float right,
                       float baseline, float scale, float legible)
{
    const int count = int(view.rows.size());
    if (layout.shownRows >= count) return;
    const std::string place = std::to_string(layout.firstShown + 1) + "-" +
                              std::to_string(layout.firstShown + layout.shownRows) + " of " + std::to_string(count);
    const float fittedScale = fitted(font, place, scale, right - left);
    const InkBox ink = inkBox(font, place, 0.0f, baseline, fittedScale);
    if (!ink.empty && fittedScale >= legible)
        layout.texts.push_back({place, std::floor(right - ink.max.x), baseline, fittedScale, kFooterColor});
}

glm::vec3 rowColor(const MenuRowView& row)
{
    if (row.selected) return kSelectedColor;
    return row.warning ? kWarningColor : kRowColor;
}

}  // namespace

MenuLayout layOutMenu(const MenuView& view, const GlyphMap& font, glm::vec2 window, float textScale)
{
    const bool withValues = std::any_of(view.rows.begin(), view.rows.end(),
                                        [](const MenuRowView& r) { return !r.value.empty(); });
    const Frame f = frameFor(view, window, withValues, textScale);
    const float pad = f.rowStep * 0.6f;
    const float left = f.panel.min.x + pad, right = f.panel.max.x - pad;
    const bool twoValues = std::any_of(view.rows.begin(), view.rows.end(),
                                       [](const MenuRowView& r) { return !r.second.empty(); });
    const float valueLeft =
        f.panel.min.x + (f.panel.max.x - f.panel.min.x) * (twoValues ? kTwoValueColumn : kValueColumn);
    const float gap = f.rowStep * kColumnGap;
    // A second value takes the right half of the value's column.
    const float secondLeft = (valueLeft + right) * 0.5f;
    const auto firstRightOf = [&](const MenuRowView& row) { return row.second.empty() ? right : secondLeft; };
    float rowScale = f.rowScale;
    for (const MenuRowView& row : view.rows) {
        rowScale = fitted(font, row.label, rowScale, withValues ? valueLeft - gap - left : right - left);
        if (!row.field && !row.fitsAlone) rowScale = fitted(font, row.value, rowScale, firstRightOf(row) - valueLeft - gap);
        rowScale = fitted(font, row.second, rowScale, right - firstRightOf(row) - gap);
    }
    MenuLayout layout;
    layout.panel = f.panel;
    layout.firstShown = f.firstShown;
    layout.shownRows = f.shownRows;
    const float titleBaseline = f.top - f.rowStep * (kTitleRows - 0.45f);
    layout.texts.push_back(centredIn(font, view.title, left, right, titleBaseline,
                                     fitted(font, view.title, f.rowScale * kTitleToRow, right - left), kTitleColor));
    const float legible = std::min(rowScale, kLeastFooterPixels / f.fontPixels);
    const float smallScale = std::max(rowScale * kFooterToRow, legible);
    const ScreenText& title = layout.texts.front();
    const float titleEnd = inkBox(font, title.text, title.x, title.y, title.scale).max.x;
    layOutPlaceInPage(layout, view, font, titleEnd + 2.0f * gap, right, titleBaseline, smallScale, legible);
    if (!view.valueHeading.empty()) {
        const float baseline = f.top - f.rowStep * (kTitleRows + 0.45f);
        const float firstRight = twoValues ? secondLeft : right;
        layout.texts.push_back(centredIn(font, view.valueHeading, valueLeft, firstRight, baseline,
                                         fitted(font, view.valueHeading, smallScale, firstRight - valueLeft - gap),
                                         kValueColor));
        if (twoValues)
            layout.texts.push_back(centredIn(font, view.secondHeading, firstRight, right, baseline,
                                             fitted(font, view.secondHeading, smallScale, right - firstRight - gap),
                                             kPadColor));
    }
    const float rowsTop = f.top - f.rowStep * (kTitleRows + headingRows(view));
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        const MenuRowView& row = view.rows[i];
        const int place = int(i) - f.firstShown;
        if (place < 0 || place >= f.shownRows) {
            layout.rows.push_back({});
            continue;
        }
        const float baseline = rowsTop - f.rowStep * (float(place) + 0.75f);
        const ScreenBox box{{f.panel.min.x, baseline - 0.32f * f.rowStep}, {f.panel.max.x, baseline + 0.68f * f.rowStep}};
        const ScreenBox valueBox{{valueLeft, box.min.y}, {right, box.max.y}};
        layout.rows.push_back({box, row.value.empty() ? ScreenBox{} : valueBox});
        if (row.selected) layout.highlight = box;
        if (!row.label.empty() && withValues)
            layout.texts.push_back({row.label, std::floor(left), baseline, rowScale, rowColor(row)});
        else if (!row.label.empty())
            layout.texts.push_back(centredIn(font, row.label, left, right, baseline, rowScale, rowColor(row)));
        const float firstRight = firstRightOf(row);
        const glm::vec3 valueColor = row.warning ? kWarningColor : kValueColor;
        if (row.field) {
            // Smaller down to the foot's legible size, then cut.
            const float room = firstRight - valueLeft - gap;
            // The ink's width is not quite in proportion to the scale (each
            // advance is whole pixels): a second fitting closes the gap.
            const float fits = fitted(font, row.value, fitted(font, row.value, rowScale, room), room);
            const float scale = std::max(fits, std::min(rowScale, legible));
            const std::string shown = endThatFits(font, row.value, scale, room);
            const InkBox ink = inkBox(font, shown, 0.0f, baseline, scale);
            layout.texts.push_back({shown, std::floor(valueLeft - ink.min.x), baseline, scale, valueColor});
        } else if (!row.value.empty()) {
            // A line without a label has the row's whole width.
            const float from = row.label.empty() ? left : valueLeft;
            const float scale = row.fitsAlone ? fitted(font, row.value, rowScale, firstRight - from - gap) : rowScale;
            layout.texts.push_back(centredIn(font, row.value, from, firstRight, baseline, scale, valueColor));
        }
        if (!row.second.empty())
            layout.texts.push_back(centredIn(font, row.second, firstRight, right, baseline, rowScale, kPadColor));
        if (row.fraction < 0.0f) continue;
        const float barTop = baseline - kBarDrop * f.rowStep;
        const ScreenBox track{{valueLeft, barTop - kBarHeight * f.rowStep}, {right, barTop}};
        layout.barTracks.push_back(track);
        layout.barFills.push_back(
            {track.min, {track.min.x + (track.max.x - track.min.x) * std::clamp(row.fraction, 0.0f, 1.0f), track.max.y}});
    }
    const float footerBaseline = f.panel.min.y + f.rowStep * 0.55f;
    layOutFoot(layout, view, font, left, right, footerBaseline, smallScale, f.rowStep);
    for (ScreenText& text : layout.texts) text = keptInside(text, font, window, pad * 0.5f);
    return layout;
}
