/*
 * Checks text on its way from markup to painted quads. ParseRichText is tested alone through
 * Spelled, and MakeDistanceField on hand-built outlines. The other tests share one label of 400 by
 * 200 units at font size 40; they change its fields or node size and read the result from
 * Layout().
 */
#include "engine/ui/text.hpp"

#include <gmock/gmock.h>

#include "engine/drawing_fixture.hpp"
#include "engine/text/distance_field.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Spells out each character's style: "a" plain, "[a b 20]" bold at size 20, and so on.
std::string Spelled(std::string_view markup) {
    std::string result;
    for (const auto& [code, style] : ParseRichText(markup, {.size = 10})) {
        std::string notes = std::string(style.bold ? " b" : "") + (style.italic ? " i" : "");
        if (style.size != 10) notes += fmt::format(" {}", style.size);
        if (style.color) notes += fmt::format(" r{}", RoundToInt(style.color->r * 255));
        const std::string letter =
            code < 128 ? std::string(1, static_cast<char>(code)) : fmt::format("U+{:X}", std::uint32_t{code});
        result += notes.empty() ? letter : fmt::format("[{}{}]", letter, notes);
    }
    return result;
}

TEST(RichText, AppliesMarkupAndKeepsAnythingElseAsText) {
    // Relative sizes count from the base size 10 and not from the enclosing tag: 50% inside size
    // 20 gives 5, and +2 gives 12. A tag with a malformed value stays as text, while a stray
    // closing tag vanishes. Each undecodable byte becomes one U+FFFD.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a<b>b<i>c</b>d</i>e", "a[b b][c b i][d i]e"},
        {"<size=20>a<size=50%>b</size=50%>c</size><size=+2>d<size=-4>e", "[a 20][b 5][c 20][d 12][e 6]"},
        {"<color=#100000>a<COLOR=\"White\">b</color=white>c</color>d", "[a r16][b r255][c r16]d"},
        {"a<wave>b</wave>", "ab"},
        {"</b></color></size>a<b>b", "a[b b]"},
        {"1 < 2 <<b>x", "1 < 2 <[x b]"},
        {"<><u>a<b", "<><u>a<b"},
        {"<color=#12><color=#gggggg><color>", "<color=#12><color=#gggggg><color>"},
        {"<size=><size=nan><size=3em>", "<size=><size=nan><size=3em>"},
        {"<size=1e9>a<size=-99>b", "[a 1000][b 1]"},
        {"я\xff\xd1", "U+44FU+FFFDU+FFFD"},
    };
    for (const auto& [markup, expected] : cases) EXPECT_EQ(Spelled(markup), expected) << markup;
}

TEST(DistanceField, OverlappingContoursLeaveNoSeam) {
    std::vector<Edge> edges;
    for (const float left : {20.0f, 30.0f}) {
        const Quad corners = CornersOf({{left, 20}, {left + 20, 40}});
        for (int step = 0; step < 40; ++step) {
            const auto at = [&](int end) {
                // Each side is cut into ten pieces. Step 39 ends at corner 0, which the modulo
                // supplies to close the outline.
                return Lerp(corners[step / 10], corners[(step / 10 + 1) % 4], end / 10.0f);
            };
            edges.push_back({at(step % 10), at(step % 10 + 1)});
        }
    }
    const Bitmap field = MakeDistanceField(edges, 70, 60);
    // The squares overlap from x 30 to 40, and their inner outlines must not count as borders.
    // Pixel 25 has its centre at 25.5, only 5.5 from the true border at 20, and is already at full
    // value.
    for (int x = 25; x < 45; ++x) EXPECT_EQ(field.At(x, 30)[3], 255) << x;
    // The centre of pixel 11 lies at 11.5, 8.5 outside the border at 20.
    EXPECT_NEAR(field.At(11, 30)[3], 255 * (kFieldOutside - 8.5f) / (kFieldOutside + kFieldInside), 1);
    EXPECT_EQ(field.At(0, 0)[3], 0);
}

class TextTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        label = BuildCanvas("<Node name='Label' size='400 200'><Text fontSize='40'/></Node>")
                    ->GetComponentInChildren<Text>();
    }

    float WidthOf(std::string text) {
        label->text = std::move(text);
        return label->PreferredWidth();
    }

    std::vector<std::size_t> LineLengths() const {
        std::vector<std::size_t> lengths;
        for (const TextLine& line : label->Layout().lines) lengths.push_back(line.end - line.begin);
        return lengths;
    }

    Ref<Text> label;
};

TEST_F(TextTest, KernsAndKeepsOneGlyphForEachCharacter) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
    label->text = "fi<b>Й</b>ё";
    EXPECT_EQ(std::ranges::count_if(label->Layout().characters, &TextCharacter::IsVisible), 4);
}

TEST_F(TextTest, BreaksLinesWhereAReaderWould) {
    label->GetNode().SetSize({WidthOf("000 000"), 200});
    // Blanks at a line's end and the newline count towards that line. In the dash case "0 00000"
    // is no longer than the fitting "000 000", yet the break comes after "0 ", because the dash is
    // kept with the word before it. That piece is itself too wide and is split before the dash.
    const std::pair<std::string, std::vector<std::size_t>> cases[] = {
        {"000 000", {7}},           {"000 000   000", {10, 3}},    {"000 0000", {4, 4}},
        {"0000-0000", {5, 4}},      {"00000000000000", {6, 6, 2}}, {"0 00\u00a00000", {2, 7}},
        {"0 00000 — 0", {2, 6, 3}}, {"0\n\n0\n", {2, 1, 2, 0}},    {"", {0}},
    };
    for (const auto& [text, lengths] : cases) {
        label->text = text;
        EXPECT_THAT(LineLengths(), ElementsAreArray(lengths)) << text;
        EXPECT_NEAR(label->PreferredSize().y, 48.0f * lengths.size(), 0.01f) << text;
    }

    label->text = "00";
    // With no room at all each line still takes one character, so the layout comes to an end.
    label->GetNode().SetSize({-5, 0});
    EXPECT_THAT(LineLengths(), ElementsAre(1, 1));
    label->wrap = false;
    EXPECT_THAT(LineLengths(), ElementsAre(2));
}

TEST_F(TextTest, BestFitShrinksJustEnoughWithoutBreakingAWord) {
    label->bestFit = true;
    const float width = WidthOf("Продолжить");
    EXPECT_EQ(label->Layout().scale, 1);

    label->GetNode().SetSize({width * 0.8f, 200});
    EXPECT_EQ(label->Layout().lines.size(), 1u);
    // The scale must lie just below the 0.8 that the width allows, between 0.779 and 0.801.
    EXPECT_NEAR(label->Layout().scale, 0.79f, 0.011f);

    label->GetNode().SetSize({width, 5});
    EXPECT_FLOAT_EQ(label->Layout().characters[0].style.size, label->minFontSize);
}

TEST_F(TextTest, AlignsEachLineAndFindsTheCaretAgain) {
    label->text = "one \nthree";
    label->alignment = TextAnchor::TopLeft;
    EXPECT_NEAR(label->Layout().lines[0].bounds.max.y, 100, 0.01f);
    EXPECT_NEAR(label->Layout().lines[0].bounds.min.x, -200, 0.01f);

    label->alignment = TextAnchor::BottomRight;
    EXPECT_NEAR(label->Layout().lines[1].bounds.min.y, -100, 0.01f);
    EXPECT_NEAR(label->CaretPosition(3).x, 200, 0.01f) << "a trailing blank takes no room";
    // Ten characters, counting the newline, have eleven caret places, and each must map back to
    // itself, even around the hanging blank.
    for (std::size_t index = 0; index <= 10; ++index) EXPECT_EQ(label->IndexAt(label->CaretPosition(index)), index);
}

TEST_F(TextTest, MovedCharactersStayUntilTheLayoutChanges) {
    int layouts = 0;
    label->OnLayoutChanged.Subscribe(label, [&] { ++layouts; });
    const auto height = [&] { return painter.Paint().Quads()[0][0].position.y; };
    label->text = "a";
    const float resting = height();

    Quad raised = label->Layout().characters[0].corners;
    // 108 units on the label appear as 1 in the painted position.
    for (Vec2& corner : raised) corner.y += 108;
    label->MoveCharacter(0, raised);
    // A colour change repaints without a new layout; otherwise the moved corners would be lost.
    label->color.a = 0.5f;
    EXPECT_NEAR(height(), resting + 1, 0.001f);
    EXPECT_EQ(layouts, 1);

    label->text = "aa";
    EXPECT_NEAR(height(), resting, 0.001f);
    EXPECT_EQ(layouts, 2);
}

} // namespace
} // namespace engine
