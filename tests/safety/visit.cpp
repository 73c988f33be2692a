#include "safety/visit.hpp"

namespace qb {

Visit::Visit(const Folder& data) {
    options.setup.dataFolder = data.Root();
    SetOrders("0,room0/task2,Table,,,,,,Coin2,XpStar1,,Tools2,2,,,,\n");
    BoardHand::SetBoard(*this, {"Tools1,Tools1,Tools2,Tea3,Tea4,Toolbox1"});
}

void Visit::PlayFirstVisit(const std::function<void()>& afterStep) {
    const std::function<void()> steps[] = {
        [&] { EnterBoard(); },
        [&] {
            DragCell({0, 0}, {1, 0});
        },
        [&] {
            TapCell({5, 0}), TapCell({5, 0});
        },
        [&] {
            TapCell({3, 0}), Tap("Actions/Sell/Button");
        },
        [&] {
            Store({4, 0});
        },
        [&] { ChooseOrder(); },
        [&] { AcceptLook(); },
        [&] { CollectRewards(), SkipDialog(), CloseRoom(); },
        [&] { OpenNextRoom(); },
        [&] { SwitchScene(); },
    };
    for (const auto& step : steps) {
        step();
        afterStep();
        // Looking away saves the game.
        Focus(false);
        Focus(true);
        afterStep();
    }
    Quit();
    afterStep();
}

void Visit::ReturnToRoom() {
    TapWhenOffered("PlayButton");
    WaitUntil(
        [this] {
            for (const char* way : {"SkipDialog", "LookChooser/Frame/Cancel"}) {
                if (CanTap(way)) Tap(way);
            }
            return World::SceneName() == "Meta" && CanTap("SwitchSceneButton");
        },
        "the room to open");
}

test::Files Visit::PlayedFiles() {
    const TempFolder data;
    Visit(data).PlayFirstVisit();
    return test::ReadFiles(data);
}

} // namespace qb
