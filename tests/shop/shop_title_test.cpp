/*
 * Builds a title selector from two inline JSON configs, one for the event page and one for the
 * rest, then checks which page changes call for a new title and how each config styles a text. It
 * opens no window: the selector works on a bare Text component.
 */
#include "engine/core/reflection.hpp"
#include "engine/core/value.hpp"
#include "engine/world_fixture.hpp"
#include "shop/window/title_tweener.hpp"

namespace qb {
namespace {

class ShopTitleTest : public WorldTest {};

TEST_F(ShopTitleTest, OnlyTheEventPageHasATitleAndAStyleOfItsOwn) {
    const auto config = [](std::string_view json) { return FromValue<ShopTitleConfig>(ParseJson(json)); };
    const TitleTextSelector selector(config(R"({"m_LocalizationKey": "shop/title"})"),
                                     config(R"({"m_LocalizationKey": "shop/event_title", "m_HasGradient": true,
                                                "m_TopColor": "#ff0000ff", "m_Bold": true})"));
    using enum ShopBlockType;
    // Rows put the next page before the previous one: {Event, Main, true} is the step from Main to
    // Event.
    const struct {
        ShopBlockType next, previous;
        bool changes;
    } moves[] = {{Main, Main, false}, {Box, Main, false},  {Purchase, Box, false},
                 {Event, Main, true}, {Main, Event, true}, {Event, Event, false}};
    for (const auto& [next, previous, changes] : moves)
        EXPECT_EQ(selector.IsNeedChangeTitle(next, previous), changes)
            << EnumName(previous) << " to " << EnumName(next);

    Text& text = *NewNode()->AddComponent<Text>();
    selector.SetTitleColorByShopBlockType(text, Event);
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.topColor, Color(1, 0, 0));
    // The text is still bold and red from Event here, so the default config has to reset both, not
    // just leave them alone.
    selector.SetTitleColorByShopBlockType(text, Box);
    EXPECT_FALSE(text.bold);
    EXPECT_EQ(text.topColor, Color(1, 1, 1));
}

} // namespace
} // namespace qb
