#include "board/field/icon_provider.hpp"
#include "economy/currency/currency_icons_provider.hpp"
#include "shop/purchase_result/inapp_purchase_window.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

class PurchaseResultTest : public GameTest {
protected:
    void SetUp() override { EnterRoom(); }

    InappPurchaseAnimator& Animator() {
        return Require(Wait("InappPurchaseAnimator")->GetComponent<InappPurchaseAnimator>(), "the animator");
    }
    static PurchaseLotViewSettingsList Cards() {
        return {std::make_shared<PurchaseLotViewSettings>(IconProvider::GetGISprite(GIKey::Parse("Toolbox3")),
                                                          "Toolbox", 3, 2),
                std::make_shared<PurchaseLotViewSettings>(CurrencyIconsProvider().GetIcon(CurrencyType::Hard), 120)};
    }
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
    Animator().AnimatePurchase(Cards(), {});
    Play(1);
    EXPECT_EQ(Shown("Name"), std::vector<std::string>{"Toolbox"});
    EXPECT_EQ(Shown("Level"), std::vector<std::string>{"Level 3"});
    EXPECT_EQ(Shown("Amount"), (std::vector<std::string>{"x2", "x120"}));
    EXPECT_TRUE(Shows("Thank you!"));
}

TEST_F(PurchaseResultTest, ATitleOfTheCallersOwnLastsForOneShowing) {
    Animator().SetWindowSettings({"Day seven", "All of it is yours"});
    Animator().AnimatePurchase(Cards(), {});
    Play(1);
    EXPECT_TRUE(Shows("Day seven"));
    EXPECT_TRUE(Shows("All of it is yours"));
    Tap("InappPurchaseWindow/Back");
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
    Tap("InappPurchaseWindow/Back");
    WaitGone("InappPurchaseWindow");
    EXPECT_EQ(closed, 1);

    Animator().AnimatePurchase({Cards().back()}, {});
    Play(1);
    EXPECT_EQ(Shown("Amount"), std::vector<std::string>{"x120"});
}

} // namespace
} // namespace qb
