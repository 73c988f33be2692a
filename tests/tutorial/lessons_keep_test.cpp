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

} // namespace
} // namespace qb
