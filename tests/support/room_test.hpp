#pragma once

#include "framework/startup/scene_controller.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/dialogs/dialog_controller.hpp"
#include "meta/rooms/select_room_controller.hpp"
#include "support/game_test.hpp"
#include "ui/windows/change_screen_roll.hpp"

namespace qb {

/// The game in its room scene.
class RoomTest : public GameTest {
protected:
    static SelectRoomController& Selection() { return *World::Find<SelectRoomController>(); }
    static RoomObjectsController& Decoration() { return *RoomObjectsController::Instance(); }
    static RoomObject& ObjectNamed(std::string_view name) { return *Decoration().GetRoomObject(name); }
    /// Empty while there is none.
    static std::string Dialog() {
        const DialogConfig* dialog = DialogController::Instance()->CurrentDialog();
        return dialog ? dialog->dialogName : "";
    }

    /// Waits for a dialog and skips it.
    void SkipDialog(std::string_view name) {
        WaitUntil([&] { return Dialog() == name; }, name);
        Tap("SkipDialog");
        WaitUntil([&] { return Dialog() != name; }, "the dialog to end");
        Play(0.5);
    }
    /// Waits out a switch that has begun.
    void WaitForNewScene() {
        const Ref<SceneController> leaving = World::Find<SceneController>();
        WaitUntil([&] { return !leaving; }, "the scene to be left");
        Play(2);
    }
    void ReloadScene() {
        World::Find<SceneController>()->LoadScene(Scenes::Meta);
        WaitForNewScene();
    }
    /// Switches to the room as the Rooms window does, and waits for the curtain to open on it.
    void SwitchRoom(int room) {
        Selection().AtRoomSelectedInWindow(room);
        WaitUntil([room] { return SelectRoomController::ActiveRoomID() == room && !ChangeScreenRoll::IsDrawn(); },
                  "the room");
    }
    void ChooseRoom(int room) {
        Tap("RoomsButton");
        Play(1);
        Tap(fmt::format("Room{}/Enter", room));
        Play(2);
    }
};

} // namespace qb
