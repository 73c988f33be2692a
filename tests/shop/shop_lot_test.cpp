/*
 * Checks what a click on a shop listing charges and grants, how a price is drawn, and how a bought
 * icon flies to its counter. Make() puts a Listing on a real lot view and hooks the fixture's
 * counters to its events, and AtBuyClick() then runs the purchase. The coins live in one shared
 * controller, so what one purchase spends is missing for the next.
 */
#include "board/field/gi_ghost.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "framework/injection/scene_beans.hpp"
#include "services/sound/sound_controller.hpp"
#include "shop/lots/shop_lot_operator.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

/// A listing of the test's own price and currency, which counts its grants.
struct Listing : ShopLotOperator {
    float Price() const override { return price; }
    qb::PurchaseCurrency PurchaseCurrency() const override { return currency; }
    void BuyCallback() override { ++granted; }
    // Sets the inherited lot, which the listing does not get by itself when it is added from code.
    void Show(const Ref<ShopWindowLot>& view) { lot = view; }

    float price = 0;
    qb::PurchaseCurrency currency = qb::PurchaseCurrency::Soft;
    int granted = 0;

    DESCRIBE(Listing, (ShopLotOperator))
};
REGISTER(Listing, SceneBeanController{});

class ShopLotTest : public GameTest {
protected:
    Ref<Listing> Make(qb::PurchaseCurrency currency, float price) {
        const auto view = Instantiate<ShopWindowLot>("Shop/ShopWindowLot", World::SceneRoot());
        const auto listing = view->GetNode().AddComponent<Listing>();
        CorvaneUtils::Configure(*listing);
        listing->Show(view);
        listing->currency = currency;
        listing->price = price;
        // The callbacks capture the fixture and not the listing, so listings made in one test add
        // to the same two counters.
        listing->OnNotEnoughToBuy.Subscribe(kNoOwner, [this](const Ref<ShopLotOperator>&) { ++shortages; });
        listing->OnBuy.Subscribe(kNoOwner, [this](const Ref<ShopLotOperator>&) { ++bought; });
        return listing;
    }
    static int Coins() { return SoftCurrencyController::Instance()->Value(); }

    int shortages = 0, bought = 0;
};

TEST_F(ShopLotTest, AListingIsChargedItsPriceTruncatedFromItsWallet) {
    EnterRoom();
    SoftCurrencyController::Instance()->SetValue(12);
    // The rows run in order on one wallet of 12 coins. The price 12.7 is cut to 12 and leaves 0,
    // so the next row, at 1 coin, is refused and reports a shortage, while the free one still
    // passes with 0 coins. Moving a row changes the results expected of the others.
    const struct {
        qb::PurchaseCurrency currency;
        float price;
        int granted, coinsLeft, shortages;
    } cases[] = {
        {PurchaseCurrency::Soft, 12.7f, 1, 0, 0},
        {PurchaseCurrency::Soft, 1, 0, 0, 1},
        // A free listing is paid from the coins at its price.
        {PurchaseCurrency::Free, 0, 1, 0, 0},
        // Real money needs an operator of its own, and advertisements are for the flash sale.
        {PurchaseCurrency::Real, 1, 0, 0, 0},
        {PurchaseCurrency::Ads, 0, 0, 0, 0},
    };
    AllowError("Only a flash sale can be bought by an advertisement");
    for (const auto& [currency, price, granted, coinsLeft, expectedShortages] : cases) {
        // Counters carry over from the row before unless they are cleared here.
        shortages = bought = 0;
        const auto listing = Make(currency, price);
        listing->AtBuyClick();
        EXPECT_EQ(listing->granted, granted) << EnumName(currency);
        // The buy event goes with the grant: one for each listing granted, none for a refused one.
        EXPECT_EQ(bought, granted) << EnumName(currency);
        EXPECT_EQ(Coins(), coinsLeft) << EnumName(currency);
        EXPECT_EQ(shortages, expectedShortages) << EnumName(currency);
    }
}

TEST_F(ShopLotTest, ThePriceShowsItsCurrencyAndShrinksWhenLong) {
    EnterRoom();
    const auto view = Make(PurchaseCurrency::Soft, 0)->Lot();
    // Both parts are looked up anew at each call, so a check sees the row as the latest SetPrice
    // left it.
    const auto price = [&] { return FindNode("ShopWindowLot/Buy/Row/Price").Get()->GetComponent<Text>(); };
    const auto icon = [&] { return FindNode("ShopWindowLot/Buy/Row/Icon"); };
    // The label keeps the fraction that the charge drops: 12.7 is shown, 12 is taken.
    view->SetPrice(PurchaseCurrency::Soft, 12.7f);
    EXPECT_EQ(price()->text, "12.7");
    EXPECT_EQ(price()->fontSize, 42);
    EXPECT_TRUE(icon());
    // Eight characters bring the font from 42 down to 30, and the icon goes, as the text itself
    // names the currency.
    view->SetPrice(PurchaseCurrency::Real, "4.99 USD");
    EXPECT_EQ(price()->fontSize, 30);
    EXPECT_FALSE(icon());
    view->SetPrice(PurchaseCurrency::Free, "0");
    EXPECT_EQ(price()->text, "Free");
}

TEST_F(ShopLotTest, ABoughtListingFliesToItsTargetAndTheCopyGoes) {
    EnterRoom();
    const Ref<Node> icon = Make(PurchaseCurrency::Soft, 0)->Lot()->IconRenderer()->GetNode();
    const Vec2 target = FindNode("Counters/Soft")->Position();
    bool landed = false;
    GIGhost::FlyCopyOf(icon, target, true).OnComplete({kNoOwner, [&] { landed = true; }});
    EXPECT_FALSE(icon->IsActiveSelf());
    // The handle is kept to be tested again at the end, where it must be false because the copy is
    // destroyed.
    const Ref<Node> ghost = FindNode("UIGhost (Icon)");
    ASSERT_TRUE(ghost);
    // The two steps bracket the landing: still in flight at 0.2 seconds, landed by 0.5.
    Play(0.2);
    EXPECT_FALSE(landed);
    Play(0.3);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(ghost);
}

} // namespace
} // namespace qb
