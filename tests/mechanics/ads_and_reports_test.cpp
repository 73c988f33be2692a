/*
 * Checks which values the mechanics send to analytics, and that an advertisement button stops
 * after its last advertisement. The report tests act on a prepared board, then read the gathered
 * log back through one helper as plain strings, so they pin both the order of events and the order
 * of values within an event. The button test builds its node from markup and needs that resource
 * set before it instantiates it.
 */
#include "mechanics/ads/unlock_ads_button.hpp"
#include "mechanics/click_spawn/click_spawn_box.hpp"
#include "mechanics/mechanics_test.hpp"
#include "services/analytics/analytic_master.hpp"

namespace qb {
namespace {

using testing::ElementsAre;

class MechanicsReportsTest : public MechanicsTest {
protected:
    /// The values of each analytics event of that name so far.
    static std::vector<std::string> Reported(std::string_view id) {
        std::vector<std::string> reports;
        for (const auto& event : AnalyticMaster::Logs()) {
            if (event.EventID() != id) continue;
            std::string values;
            // Values are joined in parameter order without their names or JSON quotes, so price 7,
            // "web" and "Tea1" read as "7 web Tea1".
            for (const auto& [key, value] : event.Parametres()) values += WriteJson(value) + " ";
            std::erase(values, '"');
            reports.emplace_back(Trimmed(values));
        }
        return reports;
    }
};

TEST_F(MechanicsReportsTest, EachPurchaseNamesItsMechanicAndItem) {
    OpenBoard({"Tea1{#Locked|Price:7},Tea2{#Bubble|Price:3},Chest2,,,Toolbox1"});
    SetCrystals(100);
    Act({0, 0}, "Locked");
    Act({1, 0}, "Bubble");
    Act({2, 0}, "Chest");
    Act({2, 0}, "Chest");
    // With one charge left, the next use empties the producer, and the refill can then be bought
    // for 54 crystals.
    BoxAt<GIBox::ClickSpawn>({5, 0})->Data().contains = 1;
    Use({5, 0});
    Act({5, 0}, "ClickSpawn");
    EXPECT_THAT(Reported("crystal_spent"),
                ElementsAre("7 web Tea1", "3 bubble Tea2", "9 chest Chest2", "54 ClickSpawnFastComplete Toolbox1"));
}

TEST_F(MechanicsReportsTest, BoostersNameTheirTargetOrTheirLevelAndOnlyProducersReportASale) {
    // The last string is row y = 0: the Joker is at (0, 0) and the Tesla at (1, 1).
    OpenBoard({"Hourglass1,Tesla1,Tea3,Toolbox1,Toolbox2", "Joker1,Tools3,,,Duplicate1,Tools2,,,Ss_booster1,Tools5"});
    for (const int x : {0, 4, 8}) DragCell({x, 0}, {x + 1, 0});
    Act({1, 1}, "Tesla");
    Act({0, 1}, "SpeedUp");
    EXPECT_THAT(Reported("boost"),
                ElementsAre("Joker Tools3", "Duplicate Tools2", "Splitter Tools5", "Tesla 1", "TimeSkip 1"));

    const_cast<GIConfig&>(*ItemAt({3, 1})->Config()).isImportant = false;
    Act({2, 1}, "Sell");
    Act({3, 1}, "Sell");
    EXPECT_THAT(Reported("item_sale"), ElementsAre(testing::StartsWith("Toolbox1 ")));
}

class UnlockAdsButtonTest : public MechanicsTest {};

TEST_F(UnlockAdsButtonTest, ItPlaysItsAdvertisementsAndThenCannotBePressed) {
    SetResource("UnlockAds", "<Node from='Ui/GreenButton'><UnlockAdsButton btn='@' adsLeft='2'/></Node>");
    OpenBoard({"Tea1"});
    const auto button = Instantiate<UnlockAdsButton>("UnlockAds", FindNode("Canvas/Hud"));
    int clicks = 0;
    button->OnClick.Subscribe(button, [&] { ++clicks; });
    // The third tap comes after both advertisements are used up, so no advertisement is awaited
    // and the count stays at 2.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Play(0.5);
        Tap(PixelOf(button->GetNode().Position()));
        if (attempt < 2) WatchAd();
    }
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace qb
