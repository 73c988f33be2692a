/*
 * Passes calls on to the pocket of the running scene, trying the board's controller before the
 * room's mirror. ClearEventData goes to the saved record by its name instead, so it needs no
 * pocket in the scene.
 */
#include "mechanics/pocket/pocket.hpp"

#include "framework/save/data_manager.hpp"
#include "mechanics/pocket/pocket_controller.hpp"

namespace qb {
namespace {

PocketHolder& ScenePocket() {
    if (const auto pocket = PocketController::Instance()) return *pocket;
    return Require(PocketMirrorController::Instance(), "the scene's pocket");
}

} // namespace

void Pocket::AddItemToQueue(const ItemPattern& item, PlayType playType) {
    ScenePocket().AddItemToQueue(item, playType);
}

Vec2 Pocket::AnchorPosition() { return ScenePocket().AnchorPosition(); }

void Pocket::ClearEventData() {
    const std::string name = "Pocket";
    const auto record = DataManager::TryGetData<PocketData_160>(name);
    // Without a record nothing is cleared or saved, which is fine if the pocket was meant to be
    // empty.
    if (!record) {
        return Log::Error(
            "PocketData_160 = null, если ничего и не должно быть в кармане - все хорошо, если нет, "
            "обратитесь к программисту");
    }
    record->pocketEventItemsQueue.clear();
    DataManager::ForceSave(*record, name);
}

} // namespace qb
