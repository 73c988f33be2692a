#include "board/field/icon_provider.hpp"
#include "board/model/gi_config_provider.hpp"
#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "economy/currency/currency_resolver.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "engine/ui/image.hpp"
#include "liveops/battle_pass/views/battle_pass_info_window.hpp"
#include "liveops/battle_pass/views/reward_animations.hpp"
#include "liveops/battle_pass/views/special_reward.hpp"
#include "liveops/events/event_resource_provider.hpp"
#include "liveops/events/events_controller.hpp"
#include "mechanics/collect/collect_module.hpp"
#include "shop/markers/indicator.hpp"
#include "support/game_test.hpp"
#include "support/labels_fit.hpp"
#include "support/sounds_heard.hpp"

namespace qb {
namespace {

std::shared_ptr<Sprite> Picture(std::string_view path) { return Resources().Load<Sprite>(path); }

/// Levels of one reward each, every third one important and the second for the event board.
std::shared_ptr<const BattlePassWindowSettings> Levels(int count) {
    std::vector<LevelLotSettings> lots;
    for (int level = 1; level <= count; ++level) {
        std::vector<ViewReward> rewards{{Picture("Images/Currency/SOFT"), 10 * level}};
        if (level % 2 == 0) rewards.push_back({Picture("Images/Currency/HARD"), 1});
        lots.emplace_back(level, std::move(rewards), level == 2, Picture("Ui/Art/Star"), level % 3 == 0, false);
    }
    return std::make_shared<const BattlePassWindowSettings>(
        std::move(lots), PropertyLotView{.m_ViewReward = {Picture("Images/Currency/SOFT")}, .m_ItemKey = "Tea3"});
}

WindowBattlePass& PassWindow() { return *World::Find<WindowBattlePass>(Search::All); }
ContainerBattlePass& Strip() {
    return *PassWindow().GetNode().GetComponentInChildren<ContainerBattlePass>(Search::All);
}

/// The pass's windows in the room, filled from a small track of the test's own.
class BattlePassViewsTest : public GameTest {
protected:
    void SetUp() override {
        EnterRoom();
        provider = std::make_shared<const EventResourceProvider>(nullptr);
    }

    void OpenPass(int levels, int lastCompleted) {
        PassWindow().Init(EventNumber::event1, provider,
                          {kNoOwner, [this] {
                               ++drags;
                               World::Find<BattlePassAnimationsManager>(Search::All)->StopAnimatons();
                           }});
        PassWindow().SetData(Levels(levels), lastCompleted, {kNoOwner, [this](auto) { ++buys; }});
        PassWindow().ShowWindow();
        Play(0.6);
    }

    static bool IsCompleted(int lot) { return World::FindAll<LevelLotBattlePass>().at(lot)->IsCompleted(); }

    std::shared_ptr<const EventResourceProvider> provider;
    int drags = 0, buys = 0;
};

TEST_F(BattlePassViewsTest, TheStripMarksTheLevelsDoneAndSplitsItsBackgroundsAtTheSeparator) {
    OpenPass(5, 1);
    ContainerBattlePass& strip = Strip();
    ASSERT_EQ(strip.LotCount(), 5);
    for (int lot = 0; lot < 5; ++lot) EXPECT_EQ(IsCompleted(lot), lot <= 1) << lot;
    const Node& separator = *strip.GetSeparatorRectTransform();
    const Node& second = strip.GetLevelLotAtIndex(1)->GetNode();
    const Node& third = strip.GetLevelLotAtIndex(2)->GetNode();
    EXPECT_TRUE(separator.IsActive());
    EXPECT_GT(separator.LocalPosition().x, second.LocalPosition().x + second.Size().x / 2);
    EXPECT_LT(separator.LocalPosition().x, third.LocalPosition().x - third.Size().x / 2);
    EXPECT_FLOAT_EQ(FindNode("CompleteBack")->AnchorMax().x,
                    separator.LocalPosition().x / strip.GetRootTransform()->Size().x);

    strip.UpdateStatuses(-1);
    strip.UpdateStatuses(5);
    EXPECT_FALSE(IsCompleted(2));
    strip.UpdateStatuses(3);
    for (int lot = 0; lot < 5; ++lot) EXPECT_EQ(IsCompleted(lot), lot <= 3) << lot;

    PassWindow().SetData(Levels(3), -1, {});
    Play(0.2);
    EXPECT_EQ(strip.LotCount(), 3);
    EXPECT_EQ(World::FindAll<LevelLotBattlePass>().size(), 3u);
    EXPECT_EQ(World::FindAll<BattlePassPropertyLot>().size(), 1u);
    EXPECT_FALSE(separator.IsActive());
    EXPECT_EQ(FindNode("CompleteBack")->AnchorMax().x, 0);
}

// Before its first layout the row has no width, by which the split would be divided.
TEST_F(BattlePassViewsTest, TheSplitStaysPutWhileTheRowHasNoWidth) {
    PassWindow().Init(EventNumber::event0, provider, {});
    PassWindow().SetData(Levels(4), 2, {});
    ContainerBattlePass& strip = Strip();
    ASSERT_EQ(strip.GetRootTransform()->Size().x, 0);
    strip.SetSeparatorStatus(strip.GetSeparatorStatusAtLot(1));
    EXPECT_EQ(strip.GetRootTransform()->Find("CompleteBack")->AnchorMax().x, 0);
    EXPECT_EQ(strip.GetRootTransform()->Find("RequiredBack")->AnchorMin().x, 0);
}

TEST_F(BattlePassViewsTest, ATapOnTheBuyButtonOrTheMarkerAnswersOnceAfterTheWindowIsFilledAgain) {
    OpenPass(4, -1);
    OpenPass(4, -1);
    Tap("Buy/Button");
    EXPECT_EQ(buys, 1);

    const Ref<Node> marker = World::FindAll<LevelLotBattlePass>().at(1)->GetNode().Find("Marker");
    ASSERT_TRUE(marker->IsActive());
    EXPECT_FALSE(World::FindAll<LevelLotBattlePass>().at(0)->GetNode().Find("Marker")->IsActive());
    Tap(PixelOf(marker->Position()));
    Play(0.3);
    EXPECT_TRUE(Shows(Localize("shop/eventmarker_description")));
}

TEST_F(BattlePassViewsTest, TheLevelLineAndTheBuySentenceFollowTheCurrency) {
    OpenPass(4, 0);
    PassWindow().UpdateCurrency(7, 20, 2, 35);
    EXPECT_TRUE(Shows("7/20"));
    EXPECT_TRUE(Shows(LocalizeFormat("event/lvlupbuttom", 2)));
    EXPECT_EQ(FindNode("Buy/Button/Row/Price")->GetComponent<Text>()->text, "35");
    PassWindow().UpdateCurrency(3, 0, 5, 0);
    EXPECT_EQ(FindNode("Progress/Bar/Area/Fill")->AnchorMax().x, 0);
}

TEST_F(BattlePassViewsTest, AskedToShowWhileOpenThePassSaysSoAtOnceWithoutOpeningAgain) {
    int opens = 0;
    PassWindow().OnWindowOpen.Subscribe(kNoOwner, [&] { ++opens; });
    OpenPass(3, -1);
    EXPECT_EQ(opens, 1);
    PassWindow().ShowWindow();
    EXPECT_EQ(opens, 2);
    EXPECT_FALSE(PassWindow().IsPlayingShowTween());
}

/// The special panel's show in the room, with rewards that are already in the wallets.
class SpecialRewardTest : public BattlePassViewsTest {
protected:
    std::shared_ptr<SpecialRewardAnimationSettings> Run(std::vector<CurrencyType> currencies, bool withItem) {
        auto settings = std::make_shared<SpecialRewardAnimationSettings>();
        settings->m_SpecialRewardPanel = World::Find<SpecialRewardPanel>(Search::All);
        settings->m_CurrencyResolver = Ref<ICurrencyResolver>(World::Find<CurrencyResolver>(Search::All));
        settings->m_CompleteCallback = {kNoOwner, [this] { ++completions; }};
        settings->m_CurrentLevel = 4;
        settings->m_EventPattern = Picture("Events/event0/Pattern");
        const RewardGhostProvider ghosts;
        if (withItem) {
            settings->m_Ghosts.push_back(ghosts.GetRewardGhost());
            settings->m_Ghosts.back()->Init(Picture("GIIcons/Tea/Tea3"), 2, {}, true);
        }
        for (const CurrencyType currency : currencies) {
            settings->m_CurrencyPresets.emplace_back(*settings->m_CurrencyResolver, currency, 20);
            settings->m_Ghosts.push_back(ghosts.GetRewardGhost());
            settings->m_Ghosts.back()->Init(Picture("Images/Currency/SOFT"), 20, currency, false);
        }
        Animator().ShowAnimation(settings);
        return settings;
    }
    static SpecialRewardAnimator& Animator() { return *World::Find<SpecialRewardAnimator>(Search::All); }
    std::vector<std::string> SlotsInUse() {
        std::vector<std::string> slots;
        for (const std::string slot : {"Target0", "Target1", "Target2"}) {
            if (FindNode("Slots/" + slot)) slots.push_back(slot);
        }
        return slots;
    }
    std::string Counter(std::string_view currency) {
        return FindNode(fmt::format("Currencies/{}/Label", currency))->GetComponent<Text>()->text;
    }

    int completions = 0;
};

TEST_F(SpecialRewardTest, TheRewardsTakeTheMiddleSlotTheOuterOnesOrAllThree) {
    using Slots = std::vector<std::string>;
    const std::vector<std::pair<std::vector<CurrencyType>, Slots>> cases{
        {{}, {"Target1"}},
        {{CurrencyType::Soft}, {"Target0", "Target2"}},
        {{CurrencyType::Soft, CurrencyType::Hard}, {"Target0", "Target1", "Target2"}},
    };
    for (const auto& [currencies, slots] : cases) {
        Run(currencies, true);
        Play(0.1);
        EXPECT_EQ(SlotsInUse(), slots) << currencies.size();
        Animator().StopAnimation();
    }
}

// A tap while the panel fades out after the show must not report the end of the show again.
TEST_F(SpecialRewardTest, ItsEndIsReportedOnceWhetherItPlaysOutIsSkippedOrIsTappedWhileFading) {
    Run({CurrencyType::Soft}, true);
    Play(8);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(FindNode("SpecialRewardPanel"));

    Run({CurrencyType::Soft}, true);
    Play(1.5);
    Tap("SpecialRewardPanel");
    Play(0.1);
    Tap("SpecialRewardPanel");
    Play(1);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(World::FindAll<RewardGhost>().empty());

    Run({}, true);
    Play(1);
    Animator().StopAnimation();
    Play(1);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(FindNode("SpecialRewardPanel"));
}

TEST_F(SpecialRewardTest, ACounterShowsTheOldTotalUntilItsRewardLandsAndCountersOfOtherCurrenciesStayHidden) {
    const int soft = SoftCurrencyController::Instance()->Value();
    Run({CurrencyType::Soft}, true);
    Play(0.5);
    EXPECT_EQ(Counter("Soft"), std::to_string(soft - 20));
    EXPECT_EQ(FindNode("Currencies/Hard")->GetComponent<CanvasGroup>()->alpha, 0);
    Play(7.1);
    EXPECT_EQ(Counter("Soft"), std::to_string(soft));
    EXPECT_EQ(FindNode("Currencies/Hard")->GetComponent<CanvasGroup>()->alpha, 0);
}

TEST_F(SpecialRewardTest, TheDriftOfThePatternLeavesTheSharedPictureAlone) {
    Run({}, true);
    Play(1);
    const auto& image = *FindNode("SpecialRewardPanel/Pattern")->GetComponent<Image>();
    ASSERT_TRUE(image.material);
    EXPECT_GT(image.material->textureOffset.x, 0);
    for (const Ref<Image>& other : World::FindAll<Image>(Search::All)) {
        if (other.Get() != &image && other->material) {
            EXPECT_NE(other->material, image.material);
        }
    }
}

// The board's camera sees 4.68 times as far as the room's, and the rewards fly in the world.
TEST_F(SpecialRewardTest, TheRewardsAreAsLargeOnTheBoardAsInTheRoom) {
    for (const float factor : {1.0f, 4.68f}) {
        Run({CurrencyType::Soft}, false);
        Play(5.8);
        const auto ghosts = World::FindAll<RewardGhost>();
        ASSERT_EQ(ghosts.size(), 1u);
        EXPECT_NEAR(ghosts[0]->GetNode().WorldScale().x, 2 * factor, 0.01);
        Animator().StopAnimation();
        SwitchScene();
    }
}

/// The sweep across a level just reached, and the scroll of a first look.
class StripAnimationsTest : public BattlePassViewsTest {
protected:
    void SweepLevel(int level) {
        auto settings = std::make_shared<RewardAnimationSettings>();
        settings->m_LevelLot = Strip().GetLevelLotAtIndex(level);
        settings->m_LotsHolder = Ref<IContainerBattlePass>(Ref(Strip()));
        settings->m_TargetLotIndex = level;
        settings->m_CompleteCallback = {kNoOwner, [this] { ++completions; }};
        World::Find<RewardAnimator>(Search::All)->Show(settings);
    }

    int completions = 0;
};

TEST_F(StripAnimationsTest, ADragDuringASweepEndsItAsIfItHadPlayedOut) {
    OpenPass(6, 1);
    SweepLevel(2);
    Play(0.7);
    const Ref<Node> touch = Strip().GetTouchArea();
    ASSERT_TRUE(touch->IsActive());
    EXPECT_TRUE(World::FindAll<BattlePassLotGhost>().size() == 1);
    const Vec2 middle = PixelOf(Strip().GetNode().Position());
    Drag(middle, middle + Vec2{-200, 0});
    Play(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(drags, 1);
    EXPECT_TRUE(IsCompleted(2));
    EXPECT_FALSE(touch->IsActive());
    EXPECT_TRUE(World::FindAll<BattlePassLotGhost>().empty());
    EXPECT_TRUE(World::Find<ScrollRect>()->IsEnabled());
}

TEST_F(StripAnimationsTest, ASweepMovesTheSeparatorFromBeforeTheLotToAfterIt) {
    OpenPass(6, -1);
    SweepLevel(0);
    Play(0.15);
    EXPECT_FALSE(Strip().GetSeparatorRectTransform()->IsActive());
    EXPECT_GT(Strip().GetLevelLotAtIndex(0)->GetCompleteMark()->material->alpha, 0);
    EXPECT_EQ(Resources().Load<Material>("BattlePass/LightUp")->alpha, 0);
    Play(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(IsCompleted(0));
    EXPECT_FALSE(IsCompleted(1));
    const float x = Strip().GetSeparatorRectTransform()->LocalPosition().x;
    EXPECT_FLOAT_EQ(x, Strip().GetSeparatorStatusAtLot(0)->GetPosition().x);
}

TEST_F(StripAnimationsTest, TheFirstLookScrollsTheStripBackToItsStartAndSaysSoOnce) {
    OpenPass(8, -1);
    auto settings = std::make_shared<StartScrollAnimationSettings>();
    settings->m_Container = Ref<IContainerBattlePass>(Ref(Strip()));
    settings->m_Callback = {kNoOwner, [this] { ++completions; }};
    World::Find<StartScrollAnimator>(Search::All)->Show(settings);
    Play(0.1);
    EXPECT_LT(Strip().GetRootTransform()->LocalPosition().x, -1000);
    Play(3);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(Strip().GetRootTransform()->LocalPosition().x, 0, 0.01);

    AllowError("Container from settings is null");
    World::Find<StartScrollAnimator>(Search::All)
        ->Show(std::make_shared<StartScrollAnimationSettings>(
            StartScrollAnimationSettings{nullptr, {kNoOwner, [this] { ++completions; }}}));
    EXPECT_EQ(completions, 2);
}

// The festival's pages are made anew when its bundle is read again, as after the game comes back to the front: a turn
// of the earlier ones that is under way ends with them.
TEST_F(BattlePassViewsTest, PagesMadeAnewInTheMiddleOfATurnEndTheTurn) {
    auto& info = *World::Find<BattlePassInfoWindow>(Search::All);
    info.Init(EventNumber::event0, provider);
    info.ShowPages(false);
    Play(0.5);
    Tap("Pages/Next");
    Play(0.1);
    info.Init(EventNumber::event0, provider);
    Play(1);
    EXPECT_EQ(World::FindAll<PagesList>().size(), 1u);
}

TEST_F(BattlePassViewsTest, TheLastPageOffersTheWayOnAndAnotherEventsPagesReplaceTheEarlierOnes) {
    auto& info = *World::Find<BattlePassInfoWindow>(Search::All);
    int ends = 0;
    info.OnEndPages.Subscribe(kNoOwner, [&] { ++ends; });
    info.Init(EventNumber::event0, provider);
    info.ShowPages(false);
    Play(0.5);
    EXPECT_FALSE(FindNode("Continue"));
    for (int page = 1; page < info.PageCount(); ++page) info.AtChangePage(page);
    Play(0.5);
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(FindNode("Continue"));
    info.AtChangePage(info.PageCount() - 2);
    Play(0.5);
    EXPECT_FALSE(FindNode("Continue"));
    info.AtChangePage(info.PageCount() - 1);
    Play(0.5);
    EXPECT_EQ(ends, 2);

    info.Init(EventNumber::event0, provider);
    Play(0.1);
    EXPECT_EQ(World::FindAll<PagesList>().size(), 1u);
    EXPECT_EQ(FindNode("Body/Dots")->ChildCount() - 1, info.PageCount());
    Tap("Continue");
    Play(0.5);
    EXPECT_FALSE(FindNode("Continue"));
}

TEST_F(BattlePassViewsTest, TheEndWindowKeepsItsFramesWhileOpeningAndAnswersAnOpenAtOnce) {
    auto& end = *World::Find<EndBattlePassWindow>(Search::All);
    int opens = 0;
    end.OnWindowOpen.Subscribe(kNoOwner, [&] { ++opens; });
    end.Init(EventNumber::event0, provider, {});
    end.SetData(Levels(4), 3, {});
    end.SetCompletedPass(false, false);
    end.ShowWindow();
    end.SetCompletedPass(true, true);
    end.ShowWindow();
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(end.IsOpen());
    Play(0.6);
    EXPECT_EQ(opens, 2);
    EXPECT_TRUE(FindNode("Body/Progress"));
    EXPECT_FALSE(FindNode("Body/Complete"));

    end.SetCompletedPass(true, false);
    EXPECT_TRUE(FindNode("Complete/First"));
    end.SetCompletedPass(true, true);
    EXPECT_TRUE(FindNode("Complete/Later"));
    EXPECT_FALSE(FindNode("Complete/First"));
}

/// The first festival of a new player, who meets it at once.
class PassWindowsInPlayTest : public GameTest {
protected:
    PassWindowsInPlayTest() { SetConstant("StartEventsAfterTasksSum", "0"); }

    void SetUp() override {
        EnterRoom();
        Wait("PassButton");
    }
    static void EarnTokens(int tokens) { EventsController::Instance()->AddValue(tokens); }
    static bool IsCompleted(int lot) { return World::FindAll<LevelLotBattlePass>().at(lot)->IsCompleted(); }
};

TEST_F(PassWindowsInPlayTest, ALevelReachedSweepsAcrossItsLotAndAnImportantOneGetsThePanel) {
    Tap("PassButton");
    Play(3);
    ASSERT_EQ(State()["window"].AsText(), "WindowBattlePass");
    EXPECT_FALSE(IsCompleted(0));

    EarnTokens(6);
    Play(0.3);
    EXPECT_TRUE(Strip().GetTouchArea()->IsActive());
    Play(2);
    EXPECT_TRUE(IsCompleted(0));
    EXPECT_FALSE(Strip().GetTouchArea()->IsActive());
    EXPECT_TRUE(Shows("1/8"));

    EarnTokens(41 - 6);
    Play(1.5);
    ASSERT_TRUE(FindNode("SpecialRewardPanel"));
    EXPECT_TRUE(FindNode("Slots/Target0") && FindNode("Slots/Target1") && FindNode("Slots/Target2"));
    Tap("SpecialRewardPanel");
    Play(1);
    EXPECT_FALSE(FindNode("SpecialRewardPanel"));
    for (int lot = 0; lot < 5; ++lot) EXPECT_EQ(IsCompleted(lot), lot <= 3) << lot;
    EXPECT_TRUE(Shows("0/20"));
}

TEST_F(PassWindowsInPlayTest, OnlyPrizesForTheEventBoardWearTheShopsMarkerInTheEventsArt) {
    Tap("PassButton");
    Play(3);
    const auto marker = [](int lot) {
        return World::FindAll<LevelLotBattlePass>().at(lot)->GetNode().GetComponentInChildren<Indicator>(Search::All);
    };
    // The first level gives a lantern for the festival board, the second energy for the story.
    ASSERT_TRUE(marker(0) && marker(0)->GetNode().IsActive());
    EXPECT_FALSE(marker(1)->GetNode().IsActive());
    EXPECT_EQ(marker(0)->GetNode().Find("Image")->GetComponent<Image>()->sprite,
              Resources().Load<Sprite>("Events/event0/Indicator"));
    Tap(PixelOf(marker(0)->GetNode().Position()));
    Play(0.3);
    EXPECT_TRUE(Shows(Localize("shop/eventmarker_description")));
}

TEST_F(PassWindowsInPlayTest, ABoughtLevelIsPlayedLikeOneEarnedAndTheInfoPagesLeadBackToThePass) {
    Tap("PassButton");
    Play(3);
    Tap("Buy/Button");
    Play(3);
    EXPECT_TRUE(IsCompleted(0));
    EXPECT_EQ(State()["pass"]["taken"].AsInteger(), 1);

    Tap("Body/Info");
    Play(0.6);
    EXPECT_EQ(State()["window"].AsText(), "BattlePassInfoWindow");
    auto& info = *World::Find<BattlePassInfoWindow>();
    for (int page = 1; page < info.PageCount(); ++page) {
        Tap("Pages/Next");
        Play(0.6);
    }
    Tap("Continue");
    Play(1);
    EXPECT_EQ(State()["window"].AsText(), "WindowBattlePass");
}

TEST_F(PassWindowsInPlayTest, ALevelBoughtForCrystalsSoundsLikeAPurchaseAndSweepsOnAWholeStrip) {
    Tap("PassButton");
    Play(3);
    const Ref<Node> row = Strip().GetRootTransform();
    const float viewWidth = row->Parent()->Size().x / Strip().GetScale();
    const test::SoundsHeard sounds;
    Tap("Buy/Button");
    for (int frame = 0; frame < 180 && !IsCompleted(0); ++frame) {
        Frames(1);
        // Neither end of the row comes inside the view, which would show the strip's background cut off there.
        ASSERT_LE(row->LocalPosition().x, 0.5f) << "frame " << frame;
        ASSERT_GE(row->LocalPosition().x / Strip().GetScale() + row->Size().x, viewWidth - 0.5f) << "frame " << frame;
    }
    EXPECT_TRUE(IsCompleted(0));
    EXPECT_TRUE(sounds.Has("purchase")) << testing::PrintToString(sounds.Names());
}

TEST_F(PassWindowsInPlayTest, TheFestivalsBoardSaysWhatItIsForAndHowFarThePrizesAre) {
    Tap("EventButton");
    WaitScene("Core");
    Play(1);
    EXPECT_TRUE(Shows(Localize("event/board/name"))) << "with nothing selected the panel names the board's goal";
    EXPECT_FALSE(Shows(Localize("item/dummy2"))) << "the festival's board has no orders";
    const auto shown = [this](std::string_view label) { return Wait(label)->GetComponent<Text>()->text; };
    EXPECT_EQ(shown("PassButton/Progress/Label"), "0/5");
    EXPECT_EQ(shown("PassButton/Timer/Label"),
              SecondsText::ToLabeledString(EventsController::Instance()->GetEventTimeLeft()));
    EarnTokens(3);
    Play(0.5);
    EXPECT_EQ(shown("PassButton/Progress/Label"), "3/5");
}

class PassWindowsLanguagesTest : public PassWindowsInPlayTest, public testing::WithParamInterface<const char*> {
protected:
    PassWindowsLanguagesTest() { options.setup.settings.language = GetParam(); }
};

// The prizes, and each page that explains them: every label stays inside its frame.
TEST_P(PassWindowsLanguagesTest, EveryLabelFitsItsFrame) {
    Tap("PassButton");
    Play(3);
    const auto outside = [this](std::string_view window) { return test::LabelsOutsideTheirFrames(*Wait(window)); };
    EXPECT_EQ(outside("WindowBattlePass"), std::vector<std::string>{});
    Tap("Body/Info");
    Play(0.6);
    auto& info = *World::Find<BattlePassInfoWindow>();
    for (int page = 0; page < info.PageCount(); ++page) {
        if (page > 0) {
            Tap("Pages/Next");
            Play(0.6);
        }
        EXPECT_EQ(outside("BattlePassInfoWindow"), std::vector<std::string>{}) << "page " << page;
    }
}

// Each page's lines are set at the size of type that their box is made for, not shrunk to squeeze a longer text in.
TEST_P(PassWindowsLanguagesTest, EachPageSaysItsLinesAtTheSizeOfTypeOfItsBox) {
    Tap("PassButton");
    Play(3);
    Tap("Body/Info");
    Play(0.6);
    const auto pages = Wait("BattlePassInfoWindow")->GetComponentInChildren<PagesList>();
    for (int page = 0; page < World::Find<BattlePassInfoWindow>()->PageCount(); ++page) {
        const Text& body = *pages->GetBlockAtIndex(page)->GetNode().Find("Body")->GetComponent<Text>();
        const auto lines = static_cast<std::size_t>(body.GetNode().Size().y / (1.2f * body.fontSize));
        EXPECT_LE(body.Layout().lines.size(), lines)
            << "\"" << body.text << "\" takes more lines than its box holds at its size of type";
    }
}

// The page on merging for tokens draws the token that the festival's board drops: the first level of each chain that
// pays the festival's currency when it is collected.
TEST_P(PassWindowsLanguagesTest, TheTokensPageDrawsTheTokenThatTheBoardDrops) {
    std::set<const Sprite*> tokens;
    for (const auto& [chain, levels] : GIConfigProvider::AllConfigs()) {
        const auto collect = levels.front()->GetModule<ModuleConfigs::Collect>();
        const auto* pays = collect ? collect->TryGetCurrencyParams() : nullptr;
        if (pays && pays->currency == CurrencyType::Event)
            tokens.insert(IconProvider::GetGISprite(levels.front()->key).get());
    }
    ASSERT_FALSE(tokens.empty());
    Tap("PassButton");
    Play(3);
    Tap("Body/Info");
    Play(0.6);
    const auto pages = Wait("BattlePassInfoWindow")->GetComponentInChildren<PagesList>();
    const Node& page = pages->GetBlockAtIndex(0)->GetNode();
    EXPECT_EQ(page.Find("Heading")->GetComponent<Text>()->text, Localize("battlepass/info/tokens_title"));
    int drawn = 0;
    for (const Ref<Image>& image : page.GetComponentsInChildren<Image>()) drawn += tokens.contains(image->sprite.get());
    EXPECT_GE(drawn, 2) << "the tokens on the board and the one that flies to the bar";
}

INSTANTIATE_TEST_SUITE_P(Languages, PassWindowsLanguagesTest, testing::Values("en", "ru"));

} // namespace
} // namespace qb
