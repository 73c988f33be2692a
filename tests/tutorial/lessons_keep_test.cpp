#include "board/field/gi_master.hpp"
#include "board/model/play_type.hpp"
#include "mechanics/actions/action_module.hpp"
#include "tutorial/engine/tutorial_block.hpp"
#include "tutorial/lessons_test.hpp"

namespace qb {
namespace {

constexpr std::string_view kSell = "Actions/Sell/Button";

/// A step of a lesson that points at board items.
struct PointingStep {
    std::string lesson;
    int step = 0;
    PlayType playType = PlayType::story;
    GIKey key;
};

class LessonsKeepTest : public LessonsTest {
protected:
    /// The steps that point at items, in every lesson of the scene that runs.
    static std::vector<PointingStep> PointingSteps() {
        std::vector<PointingStep> steps;
        for (const auto& block : TutorialController::Instance()->Blocks()) {
            for (const auto& state : block->GetNode().GetComponentsInChildren<TutorialState>()) {
                for (const auto& pointer : state->GetNode().GetComponentsInChildren<ITutorialItemPointer>()) {
                    const GIKey key = pointer->PointedKey();
                    if (!key.collection.empty())
                        steps.push_back({block->BlockName(), state->ID(), block->PlayType(), key});
                }
            }
        }
        return steps;
    }

    /// What the lesson points at now: none when it is over or at another step.
    static std::vector<Ref<GameItem>> Pointed(const PointingStep& step) {
        for (const auto& block : TutorialController::Instance()->Blocks()) {
            if (block->BlockName() != step.lesson) continue;
            if (block->GetBlockState() != BlockState::InProgress || block->IdActiveState() != step.step) return {};
            std::vector<Ref<GameItem>> pointed;
            for (const auto& pointer : block->GetNode().GetComponentsInChildren<ITutorialItemPointer>()) {
                std::ranges::copy(pointer->PointedItems(), std::back_inserter(pointed));
            }
            return pointed;
        }
        return {};
    }

    static bool IsOver(const PointingStep& step) {
        for (const auto& block : TutorialController::Instance()->Blocks()) {
            if (block->BlockName() == step.lesson) {
                return block->GetBlockState() != BlockState::InProgress || block->IdActiveState() != step.step;
            }
        }
        return true;
    }

    /// From the board: three free items of the step's key on the board and nothing else, every other lesson done,
    /// and this one at the step.
    void OpenAtStep(const PointingStep& step) {
        for (const auto& item : GIMaster::Field()->AllItems()) GIMaster::Field()->RemoveItem(item);
        for (const int x : {0, 2, 4}) Put(step.key.ToString(), {x, 0});
        Quit();
        lessonsDone = false;
        Start();
        TutorData record;
        for (const auto& other : m_Lessons) record.Bind(other)->IsCompleted = other != step.lesson;
        const auto node = record.Bind(step.lesson);
        node->IsStarted = true;
        node->Checkpoint = node->ActiveState = step.step;
        ASSERT_TRUE(RecordFiles::Stage(record, "Tutorial") && RecordFiles::Commit());
        EnterRoom();
        // A lesson's cover may leave the way back hidden.
        Tap("SwitchSceneButton");
        WaitScene("Core");
        Play(2);
    }

    /// From the board: three free items of each key on the board and nothing else, every other lesson done, and this
    /// one at the step.
    void OpenAt(const std::string& lesson, int step, const std::vector<GIKey>& keys) {
        for (const auto& item : GIMaster::Field()->AllItems()) GIMaster::Field()->RemoveItem(item);
        for (std::size_t row = 0; row < keys.size(); ++row) {
            for (const int x : {0, 2, 4}) Put(keys[row].ToString(), {x, static_cast<int>(row)});
        }
        Quit();
        lessonsDone = false;
        Start();
        TutorData record;
        for (const auto& other : m_Lessons) record.Bind(other)->IsCompleted = other != lesson;
        const auto node = record.Bind(lesson);
        node->IsStarted = true;
        node->Checkpoint = node->ActiveState = step;
        ASSERT_TRUE(RecordFiles::Stage(record, "Tutorial") && RecordFiles::Commit());
        EnterRoom();
        Tap("SwitchSceneButton");
        WaitScene("Core");
        Play(2);
    }

    std::vector<std::string> m_Lessons;
};

// Whatever a lesson points at on the board stays there while it does: the panel offers no Sell for it, and a drop on
// the storage sends it back. When one goes all the same, the lesson points at the next that fits, at none while too
// few are left, and at a new one once it comes. Every step of every lesson that points at items is walked, so that a
// new one is walked too: those that point by key, whose items a board of the test's own can hold.
TEST_F(LessonsKeepTest, ALessonKeepsWhatItPointsAtOrPointsAtItsSuccessors) {
    EnterBoard();
    for (const auto& block : TutorialController::Instance()->Blocks()) m_Lessons.push_back(block->BlockName());
    const std::vector<PointingStep> steps = PointingSteps();
    ASSERT_FALSE(steps.empty()) << "the first merge points at the caddy";
    SwitchScene();
    for (const auto& block : TutorialController::Instance()->Blocks()) {
        m_Lessons.push_back(block->BlockName());
        for (const auto& pointer : block->GetNode().GetComponentsInChildren<ITutorialItemPointer>()) {
            const GIKey key = pointer->PointedKey();
            EXPECT_TRUE(key.collection.empty())
                << block->BlockName() << " points at " << key.ToString() << " in the room, where no item can be kept";
        }
    }
    SwitchScene();

    for (const PointingStep& step : steps) {
        const std::string where = fmt::format("{} at step {}", step.lesson, step.step);
        if (step.playType != PlayType::story) {
            ADD_FAILURE() << where << " points at items on a board that this test does not open yet";
            continue;
        }
        OpenAtStep(step);
        std::vector<Ref<GameItem>> pointed = Pointed(step);
        ASSERT_FALSE(pointed.empty()) << where << " points at none of three";
        const std::size_t needed = pointed.size();

        for (const Ref<GameItem>& item : pointed) {
            const Point cell = item->Coordinates();
            TapCell(cell);
            Play(0.5);
            EXPECT_FALSE(CanTap(kSell)) << where << ": Sell on " << cell.x;
            Store(cell);
            EXPECT_TRUE(IsOnBoard(item) && ItemAt(cell) == item) << where << ": the storage took " << cell.x;
        }

        GIMaster::Field()->RemoveItem(pointed.front());
        Play(0.5);
        if (IsOver(step)) continue;
        pointed = Pointed(step);
        EXPECT_EQ(pointed.size(), needed) << where << ": the rest once one is gone";
        for (const Ref<GameItem>& item : pointed) EXPECT_TRUE(IsOnBoard(item)) << where;

        for (const Ref<GameItem>& item : GIMaster::Field()->FindItems(step.key, true)) {
            GIMaster::Field()->RemoveItem(item);
        }
        Play(0.5);
        if (IsOver(step)) continue;
        EXPECT_TRUE(Pointed(step).empty()) << where << " with none left";
        const Value tutorial = State()["tutorial"];
        EXPECT_EQ(tutorial["arrow"], Value()) << where << " with none left";
        EXPECT_EQ(tutorial["drag"], Value()) << where << " with none left";

        for (std::size_t put = 0; put < needed; ++put) Put(step.key.ToString(), {static_cast<int>(put) * 2, 1});
        Play(0.5);
        if (IsOver(step)) continue;
        EXPECT_EQ(Pointed(step).size(), needed) << where << " once new ones come";
    }
}

/// A step of a board lesson and the kinds that the step after it will use.
struct LeadingStep {
    std::string lesson;
    int step = 0;
    std::vector<GIKey> here;
};

// A step that sends the player elsewhere keeps what the step it leads to will use: while the first order's lesson
// points at the orders button, the wrench that its Deliver takes offers no Sell and stays out of the storage. Every
// step of every board lesson is walked, with the items of its own step and of the next on the board.
TEST_F(LessonsKeepTest, ALessonKeepsWhatTheStepThatItLeadsToWillUse) {
    // A step that is no checkpoint, entered straight, may find no button to listen to.
    AllowError("скажите программисту");
    SetOrders("0,room0/task0,Crates,,,,,,Washtub1,XpStar2,,Tools3,1,,,,\n");
    EnterBoard();
    std::vector<LeadingStep> steps;
    std::vector<std::pair<std::string, int>> ofKeys;
    for (const auto& block : TutorialController::Instance()->Blocks()) {
        m_Lessons.push_back(block->BlockName());
        if (block->PlayType() != PlayType::story) continue;
        const auto states = block->GetNode().GetComponentsInChildren<TutorialState>();
        for (const auto& state : states) {
            // Its own items and the next's that are known by kind.
            std::vector<GIKey> here;
            for (const auto& each : states) {
                if (each->ID() != state->ID() && each->ID() != state->ID() + 1) continue;
                for (const GIKey& key : TutorialController::UsedKeys(*each)) {
                    if (std::ranges::find(here, key) == here.end()) here.push_back(key);
                }
            }
            steps.push_back({block->BlockName(), state->ID(), here});
            // And again with the wrench that makes the first order ready.
            here.push_back(GIKey::Parse("Tools3"));
            steps.push_back({block->BlockName(), state->ID(), here});
        }
    }
    SwitchScene();
    for (const auto& block : TutorialController::Instance()->Blocks()) m_Lessons.push_back(block->BlockName());
    SwitchScene();

    for (const LeadingStep& step : steps) {
        // The next step's kinds as the game stands at this one: an order's items once it is ready.
        OpenAt(step.lesson, step.step, step.here);
        const auto blocks = TutorialController::Instance()->Blocks();
        const auto block = std::ranges::find(blocks, step.lesson, [](const auto& each) { return each->BlockName(); });
        ASSERT_NE(block, blocks.end());
        if ((*block)->GetBlockState() != BlockState::InProgress || (*block)->IdActiveState() != step.step) continue;
        std::vector<GIKey> next;
        for (const auto& state : (*block)->States()) {
            if (state->ID() == step.step + 1) next = TutorialController::UsedKeys(*state);
        }
        if (next.empty()) continue;
        for (const GIKey& key : next) {
            ofKeys.emplace_back(fmt::format("{} {}", step.lesson, key.ToString()), step.step);
            const std::string where =
                fmt::format("{} at step {}, for {} of the next", step.lesson, step.step, key.ToString());
            const auto items = GIMaster::Field()->FindItems(key, true);
            ASSERT_FALSE(items.empty()) << where;
            for (const Ref<GameItem>& item : items) {
                EXPECT_TRUE(GIMaster::Field()->IsKept(*item)) << where;
                const Point cell = item->Coordinates();
                TapCell(cell);
                Play(0.5);
                EXPECT_FALSE(CanTap(kSell)) << where << ": Sell on " << cell.x << "," << cell.y;
                Store(cell);
                EXPECT_TRUE(IsOnBoard(item) && ItemAt(cell) == item) << where << ": the storage took it";
            }
        }
    }
    EXPECT_THAT(ofKeys, testing::Contains(std::pair<std::string, int>{"FirstOrder Tools3", 0}))
        << "the orders button's step keeps the wrench for Deliver";
}

} // namespace
} // namespace qb
