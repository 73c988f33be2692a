#include "engine/ui/scroll_rect.hpp"
#include "framework/save/migrations.hpp"
#include "framework/time/delay_task_manager.hpp"
#include "framework/util/component_ex.hpp"
#include "framework/util/input_ex.hpp"
#include "framework/util/list_filter.hpp"
#include "framework/util/logs.hpp"
#include "framework/util/math_ex.hpp"
#include "framework/util/object_pool.hpp"
#include "framework/util/scene_singleton.hpp"
#include "framework/util/smart_pool.hpp"
#include "framework/util/weights.hpp"
#include "support/game_test.hpp"

namespace qb {

struct PooledCard : Component, IPoolReturner, IPoolBeforePopListener, IPoolPopListener, IPoolReturnListener {
    void BeforePopFromPool() override { Note("before"); }
    void OnPopFromPool() override { Note("pop"); }
    void BeforeReturnInPool() override { Note("return"); }
    void Note(std::string_view step) { story += fmt::format("{}:{} ", step, GetNode().IsActive() ? "on" : "off"); }

    std::string story;
    DESCRIBE(PooledCard, (Component))
};
REGISTER(PooledCard);

struct Lighthouse : SceneObjectSingleton<Lighthouse> {
    DESCRIBE(Lighthouse, ())
};
REGISTER(Lighthouse);

struct DraggedCard : Component, IUIDraggable {};

namespace {

using testing::ElementsAre;

class UtilTest : public GameTest {
protected:
    void SetUp() override {
        OpenScene(R"(<Node name="Card" active="false"><PooledCard/></Node>
                     <Node name="Shelf" pos="4 0" scale="0.5 0.5"><Node name="Row"/></Node>)");
        card = World::Find<PooledCard>(Search::All);
        shelf = FindNode("Shelf");
    }

    Ref<PooledCard> card;
    Ref<Node> shelf;
};

TEST_F(UtilTest, APoolReusesItsEarliestItemAndTellsItEachStep) {
    SmartPool<PooledCard> made(card, shelf, 5);
    EXPECT_EQ(made.TotalCount(), 1);
    auto pool = std::move(made);
    int fresh = 0;
    const auto cards = pool.PopMany(3, [&](const auto&) { ++fresh; });
    EXPECT_EQ(fresh, 2);

    cards[2]->ReturnInPool();
    cards[1]->ReturnInPool();
    cards[1]->ReturnInPool();
    pool.ReturnItemInPull(card);
    EXPECT_EQ(pool.ActiveCount(), 2);
    EXPECT_EQ(pool.Pop(FindNode("Row")), cards[1]);
    EXPECT_EQ(cards[1]->story, "pop:on return:on before:off pop:on ");
    EXPECT_EQ(cards[1]->GetNode().LocalScale(), Vec2(1));
    EXPECT_THAT(pool.ActiveElements(), ElementsAre(cards[0], cards[1]));

    pool.ReturnAllItems();
    EXPECT_EQ(cards[1]->GetNode().Parent(), shelf);
    cards[0]->GetNode().Destroy();
    Frames();
    EXPECT_EQ(pool.Pop(), cards[1]) << "an item that someone destroyed is passed over";
    pool.ClearPool();
    Frames();
    EXPECT_FALSE(cards[1] || cards[2]);
}

TEST_F(UtilTest, NewPoolItemsKeepTheirWorldPlacementUnlessValidated) {
    EXPECT_EQ(SmartPool(card, shelf).Pop()->GetNode().LocalPosition(), Vec2(-8, 0));
    SmartPool<PooledCard> pool;
    pool = SmartPool(card, shelf).ActivateDefaultTransformValidation();
    const Node& node = pool.Pop()->GetNode();
    EXPECT_EQ(node.LocalPosition(), Vec2(0));
    EXPECT_EQ(node.LocalScale(), Vec2(1));
}

TEST_F(UtilTest, APlainPoolGivesBackTheLastReturnedAndRefusesNothing) {
    AllowError("Item isn't valid");
    Pool<std::shared_ptr<bool>> pool([] { return std::make_shared<bool>(); },
                                     {kNoOwner, [](const auto& item, bool active) { *item = active; }});
    const auto first = pool.Get(), second = pool.Get();
    pool.Return(first);
    pool.Return(second);
    pool.Return(nullptr);
    EXPECT_EQ(pool.Get(), second);
    EXPECT_TRUE(*second && !*first);
}

TEST_F(UtilTest, ChoicesFollowTheirWeights) {
    const auto shares = [](auto pick) {
        std::array<double, 4> share{};
        for (int i = 0; i < 4000; ++i) share.at(pick()) += 1.0 / 4000;
        return share;
    };
    const auto near = [](double share) { return testing::DoubleNear(share, 0.03); };
    const std::vector<WeightNode<int>> uneven{{0, 1}, {1, 0}, {2, 3}, {3, 0}}, zeros{{0, 0}, {1, 0}};
    EXPECT_THAT(shares([&] { return Weights::GetWeightObject(uneven); }), ElementsAre(near(0.25), 0, near(0.75), 0));
    EXPECT_THAT(shares([&] { return Weights::GetWeightObject(zeros); }), ElementsAre(near(0.5), near(0.5), 0, 0));
    EXPECT_THAT(shares([] {
                    return Weights::GetRandomWeightedIndex({2, 0, 1, 1});
                }),
                ElementsAre(near(0.5), 0, near(0.25), near(0.25)));
    EXPECT_EQ(Weights::GetRandomWeightedIndex({0, 0, 0}), 2);
    EXPECT_EQ(Weights::GetRandomWeightedIndex({}), -1);
    EXPECT_THROW(Weights::PickIndex({}), Error);
}

TEST_F(UtilTest, FiltersKeepWhatIsWhiteAndNotBlack) {
    using Nodes = std::vector<FilterNode<int>>;
    using enum FilterType;
    const std::vector items{1, 2, 3, 2};
    EXPECT_THAT(ListFilter::FilterOut(items, Nodes{{White, {3}}, {White, {2}}}), ElementsAre(2, 3, 2));
    EXPECT_THAT(ListFilter::FilterOut(items, Nodes{{White, {1, 2, 3}}, {Black, {2}}}), ElementsAre(1, 3));
    EXPECT_THAT(ListFilter::FilterOut(items, Nodes{{Black, {2}}}), ElementsAre());
    EXPECT_EQ(ListFilter::FilterOut(items, Nodes{}), items);
    EXPECT_EQ(ListFilter::FilterOutWhite(items, {}), items);
    EXPECT_THAT(ListFilter::FilterOutBlack(items, {1, 2}), ElementsAre(3));
}

TEST_F(UtilTest, LogsAreSilentUntilSwitchedOnAndTheSwitchesLast) {
    struct MailLog : PrefsLogger<MailLog> {
        MailLog() : PrefsLogger("Mail") {}
    };
    const auto write = [] {
        Logs::Core("x");
        MailLog::LogFormat("a {0}", 5);
        MailLog::LogError("bad");
    };
    write();
    Logs::SetAllLogsAllown(true);
    MailLog::Instance().SetSendLogs(true);
    OpenScene("");
    write();
    EXPECT_EQ(Logged("<color=brown>Core</color> >>> x"), 1);
    EXPECT_EQ(Logged("Mail >>> a 5"), 1);
    EXPECT_EQ(Logged("Mail >>> <color=#FF0000>bad</color>"), 2);
}

TEST_F(UtilTest, ASingletonIsFoundEvenInactiveAndOtherwiseMadeToOutliveScenes) {
    EXPECT_FALSE(Lighthouse::GetInstance(false));
    const auto placed = card->GetNode().AddComponent<Lighthouse>();
    EXPECT_EQ(Lighthouse::Instance(), placed);

    card->GetNode().Destroy();
    Frames();
    const auto made = Lighthouse::Instance();
    World::LoadScene("Test");
    Frames(3);
    EXPECT_FALSE(shelf);
    EXPECT_EQ(made->Name(), "Lighthouse");
}

TEST_F(UtilTest, OnlyTheSearchForOneComponentLooksBelowASkippedNode) {
    const auto outer = shelf->AddComponent<PooledCard>(), inner = FindNode("Row")->AddComponent<PooledCard>();
    const auto any = [](const PooledCard&) { return true; };
    const auto isShelf = [](const Node& node) { return node.Name() == "Shelf"; };
    EXPECT_EQ(ComponentEx::FindChildRecursive<PooledCard>(shelf, any), outer);
    EXPECT_EQ(ComponentEx::FindChildRecursive<PooledCard>(shelf, any, isShelf), inner);
    EXPECT_THAT(ComponentEx::FindAllChildsRecursive<PooledCard>(World::SceneRoot(), any, isShelf), ElementsAre(card));

    std::vector<Ref<PooledCard>> above;
    ValidationEx::ValidateGetComponentsInParent(*inner, above);
    EXPECT_THAT(above, ElementsAre(inner, outer));
}

TEST_F(UtilTest, AScrollViewFollowsTheDragsOfALinkedItem) {
    OpenScene(R"(<Node name="Canvas"><Canvas/><Node name="List" from="Ui/VerticalScroll" size="400 400">
                   <Node name="Content/Card" size="400 900"><Image/></Node></Node></Node>)");
    const auto scroll = World::Find<ScrollRect>();
    ItemToScrollLinker(scroll, {FindNode("Card")->AddComponent<DraggedCard>()});
    Frames();
    const Vec2 middle = PixelOf({});
    Press(middle);
    Move(middle - Vec2(0, 40));
    Move(middle - Vec2(0, 90));
    EXPECT_LT(scroll->NormalizedPosition().y, 0.95f);
    Release();
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(UtilTest, DelayedTasksRunOnceAndMayAddMore) {
    DelayTaskManager tasks;
    int runs = 0;
    tasks.AddDelayedTask({kNoOwner, [&] {
                              for (int i = 0; i < 100; ++i) tasks.AddDelayedTask({kNoOwner, [&] { ++runs; }});
                          }});
    tasks.RunAllTasks();
    tasks.RunAllTasks();
    EXPECT_EQ(runs, 100);
}

TEST_F(UtilTest, SmallConversions) {
    EXPECT_EQ(VersionStruct::Parse("1.12"), (VersionStruct{1, 12, 0}));
    EXPECT_EQ(VersionStruct::Parse("1.2x.3"), (VersionStruct{1, 0, 3}));
    EXPECT_EQ(MathEx::ToAngle(-30), 330);
    EXPECT_EQ(MathEx::ToAngle(725), 5);
    EXPECT_EQ(StringExtention::FindAndRemove("aabbab", "ab"), "ab");
    EXPECT_THAT(StringExtention::Shuffle("да"), testing::AnyOf("да", "ад"));
    EXPECT_GT(StringExtention::Width("WW"), StringExtention::Width("ii"));
    Curve curve = Curve::Parse("0 2, 4 6");
    EXPECT_THAT(CurvesEx::Normilized(curve, 1).Keys(), ElementsAre(Vec2(0, 0), Vec2(1, 4)));
}

} // namespace
} // namespace qb
