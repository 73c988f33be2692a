/*
 * Opens the purchase window in a running game room and checks the card texts, the sound, the title
 * and the closing. Cards() turns one fixed offer into view settings, Animator() finds the
 * component that shows them, and Shown() reads the texts back from the window's nodes. The window
 * appears over time, so every test lets the game play after AnimatePurchase before it checks the
 * result.
 */
#include "board/field/icon_provider.hpp"
#include "economy/currency/currency_icons_provider.hpp"
#include "shop/purchase_result/inapp_purchase_window.hpp"
#include "shop/purchase_result/purchase_lot_view_settings_configurator.hpp"
#include "support/game_test.hpp"
#include "support/sounds_heard.hpp"

namespace qb {
namespace {

class PurchaseResultTest : public GameTest {
protected:
    void SetUp() override { EnterRoom(); }

    InappPurchaseAnimator& Animator() {
        return Require(Wait("InappPurchaseAnimator")->GetComponent<InappPurchaseAnimator>(), "the animator");
    }
    /// Energy, two toolboxes of level 3 and crystals.
    static PurchaseLotViewSettingsList Cards() {
        // Only the toolbox names an item. The two currencies pass null, so three cards give three
        // amounts but a single name and a single level.
        const std::vector<OfferItem> offer{{OfferItemType::energy, nullptr, 5},
                                           {OfferItemType::Item, GIData::Parse("Toolbox3"), 2},
                                           {OfferItemType::Hard, nullptr, 120}};
        return PurchaseLotViewSettingsConfigurator(std::make_shared<CurrencyIconsProvider>()).Configurate(&offer);
    }
    // Gathers the text of one named part, in card order. A card is skipped when it lacks the part
    // or when the card or the part is inactive, so the result can be shorter than the row of cards
    // and its indexes need not match theirs.
    std::vector<std::string> Shown(std::string_view part) {
        std::vector<std::string> shown;
        for (const auto& node : Wait("InappPurchaseWindow/Cards")->Children()) {
            if (const auto text = node->Find(part)) {
                if (node->IsActive() && text->IsActive()) shown.push_back(text->GetComponent<Text>()->text);
            }
        }
        return shown;
    }
};

TEST_F(PurchaseResultTest, ShowsACardForEachThingWithOnlyThePartsItHas) {
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->GetIcon(), CurrencyIconsProvider().GetIcon(CurrencyType::Energy));
    EXPECT_EQ(cards[1]->GetIcon(), IconProvider::GetGISprite(GIKey::Parse("Toolbox3")));

    Animator().AnimatePurchase(cards, {});
    Play(1);
    EXPECT_EQ(Shown("Name"), std::vector<std::string>{"Tool Cabinet"});
    EXPECT_EQ(Shown("Level"), std::vector<std::string>{"Level 3"});
    EXPECT_EQ(Shown("Amount"), (std::vector<std::string>{"x5", "x2", "x120"}));
    EXPECT_TRUE(Shows("Thank you!"));
}

TEST_F(PurchaseResultTest, WhatAPurchaseBroughtArrivesWithThePurchasesSound) {
    // Made before the purchase, so that the sound falls within its lifetime.
    const test::SoundsHeard sounds;
    Animator().AnimatePurchase(Cards(), {});
    Play(1);
    EXPECT_TRUE(sounds.Has("purchase")) << testing::PrintToString(sounds.Names());
}

TEST_F(PurchaseResultTest, ATitleOfTheCallersOwnLastsForOneShowing) {
    Animator().SetWindowSettings({"Day seven", "All of it is yours"});
    Animator().AnimatePurchase(Cards(), {});
    Play(1);
    EXPECT_TRUE(Shows("Day seven"));
    EXPECT_TRUE(Shows("All of it is yours"));
    Tap("InappPurchaseWindow/Back");
    // The first window has to be gone before the second showing, or the checks below could still
    // find its texts.
    WaitGone("InappPurchaseWindow");

    Animator().AnimatePurchase(Cards(), {});
    Play(1);
    EXPECT_TRUE(Shows("Thank you!"));
    EXPECT_FALSE(Shows("Day seven"));
    EXPECT_FALSE(Shows("All of it is yours"));
}

TEST_F(PurchaseResultTest, TapsWhileItAppearsRunTheCloseActionOnce) {
    int closed = 0;
    Animator().AnimatePurchase(Cards(), {kNoOwner, [&] { ++closed; }});
    Play(0.1);
    Tap("InappPurchaseWindow/Back");
    Play(0.1);
    Tap("InappPurchaseWindow/Back");
    Play(1.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(FindNode("InappPurchaseWindow")) << "a tap while it appears closes it once it has appeared";

    // One card after a showing of three: a card left active from before would add a second amount
    // here.
    Animator().AnimatePurchase({Cards().front()}, {});
    Play(1);
    EXPECT_EQ(Shown("Amount"), std::vector<std::string>{"x5"});
}

} // namespace
} // namespace qb
