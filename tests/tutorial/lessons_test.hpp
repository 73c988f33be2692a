#pragma once

#include "drive/board_hand.hpp"
#include "framework/save/record_files.hpp"
#include "support/story_test.hpp"
#include "tutorial/tutorial_controller.hpp"

namespace qb {

/// The story's first order, as the orders sheet has it: the wrench for the crates.
inline constexpr std::string_view kFirstOrder = "0,room0/task0,Crates,,,,,,Washtub1,XpStar2,,Tools3,1,,,,\n";

/// From the room to the first merge's drag: the bolt by the caddy selected, the lesson at its second step.
inline constexpr std::string_view kToTheFirstMergeDrag = R"(tap SwitchSceneButton
    until tutorial.lesson == FirstMerge
    play 1
    tapcell 4 2
    tapcell 4 2
    until tutorial.step == 1)";

/// The story as a player who meets the lessons.
class LessonsTest : public StoryTest {
protected:
    /// A player who has seen the first five lessons delivers the first of three orders and comes back to the board,
    /// whose two Tools1 make the second order ready when merged.
    void DeliverPastTheFirstLessons() {
        SetOrders(
            "0,room0/task0,Crates,,,,,,Washtub1,XpStar2,,Tools3,1,,,,\n"
            "1,room0/task1,Window,,0,,,,Coin1,,,Tools2,1,,,,\n"
            "2,room0/task2,Table,,0,,,,Coin1,,,Tools4,1,,,,\n");
        BoardHand::SetBoard(*this, {"Tools3,Tools1,Tools1"});
        lessonsDone = false;
        Start();
        TutorData record;
        for (const char* lesson : {"Welcome", "FirstMerge", "FirstOrder", "FirstDelivery", "Rewards"}) {
            record.Bind(lesson)->IsCompleted = true;
        }
        ASSERT_TRUE(RecordFiles::Stage(record, "Tutorial") && RecordFiles::Commit());
        EnterBoard();
        Deliver();
        SwitchScene();
    }
};

} // namespace qb
