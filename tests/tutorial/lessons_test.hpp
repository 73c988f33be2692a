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

/// A new player's way through the lessons, by taps, in the order that they come. Each stop ends on a step.
struct Stop {
    std::string_view name;
    std::string_view taps;
};

inline constexpr Stop kWay[] = {
    {"WelcomeDialog", R"(until buttons.path has PlayButton
        tap PlayButton
        until scene == Meta
        until buttons.path has Canvas/Panels/Dialog/Shade/SkipDialog
        expect tutorial.lesson == Welcome
        expect tutorial.step == 0)"},
    {"WelcomePlay", R"(tap SkipDialog
        until tutorial.step == 1)"},
    {"FirstMergeCaddy", R"(tap SwitchSceneButton
        until scene == Core
        until tutorial.lesson == FirstMerge
        play 1
        expect tutorial.held == true)"},
    {"FirstMergeBolts", R"(tapcell 4 2
        tapcell 4 2
        until tutorial.step == 1)"},
    {"FirstMergeWrench", R"(dragcell 5 2 4 3
        until tutorial.step == 2)"},
    {"FirstOrderButton", R"(dragcell 4 3 3 1
        until tutorial.lesson == FirstOrder
        play 1)"},
    {"FirstOrderDeliver", R"(tap OrdersButton
        until tutorial.arrow has Deliver)"},
    {"FirstDeliveryArrival", R"(tap Deliver
        until scene == Meta
        until tutorial.lesson == FirstDelivery
        expect tutorial.step == 0)"},
    {"FirstDeliveryLook", R"(until tutorial.arrow has Accept)"},
    {"FirstDeliveryCollect", R"(tap Accept
        until tutorial.arrow has Collect)"},
    {"FirstDeliveryDialog", R"(tap Collect
        until buttons.path has Canvas/Panels/Dialog/Shade/SkipDialog
        expect tutorial.step == 3
        expect tutorial.arrow == null)"},
    {"FirstDeliveryBack", R"(tap SkipDialog
        until tutorial.arrow == Canvas/Hud/SwitchSceneButton)"},
    {"RewardsPocket", R"(tap SwitchSceneButton
        until scene == Core
        until tutorial.arrow == Canvas/Hud/Pocket/PocketButton)"},
    {"RewardsBasin", R"(tap PocketButton
        until tutorial.step == 1
        until tutorial.arrow.x >= 0)"},
};

/// The other way through the first delivery: the look chooser closed, the order taken from the crates' sign.
inline constexpr Stop kByTheSign[] = {
    {"FirstDeliverySign", R"(tap LookChooser/Frame/Cancel
        until tutorial.step == 5
        until tutorial.arrow != null)"},
};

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
