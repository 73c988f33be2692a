#include "drive/driver.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/dialogs/dialog_controller.hpp"
#include "meta/rooms/select_room_controller.hpp"

namespace qb {
namespace {

/// The running dialog's name, the objects that show a task board, and the look of each installed
/// one.
Value DescribeDecor() {
    const auto decoration = RoomObjectsController::Instance();
    const auto dialogs = DialogController::Instance();
    // Each is there once its scene's first step has reached it.
    if (!decoration || !dialogs) return {};
    Value::List boards;
    Value::Members looks;
    for (const auto& [name, object] : decoration->AllRoomObjects()) {
        if (object->Bord()->GetNode().IsActive()) boards.emplace_back(name);
        if (object->Data().IsCompleted()) looks.emplace_back(name, static_cast<int>(object->Skin()));
    }
    const DialogConfig* dialog = dialogs->CurrentDialog();
    return Value::Members{{"dialog", dialog ? dialog->dialogName : "none"}, {"boards", boards}, {"looks", looks}};
}

const StateField kRoom("room", []() -> Value { return SelectRoomController::ActiveRoomID(); });
const StateField kDecor("decor", DescribeDecor);

} // namespace
} // namespace qb
