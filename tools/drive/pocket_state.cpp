#include "board/field/play_type_master.hpp"
#include "drive/driver.hpp"
#include "mechanics/pocket/pocket_controller.hpp"

namespace qb {
namespace {

/// The keys of the waiting items, the next one first.
const StateField kPocket("pocket", []() -> Value {
    Ref<PocketHolder> pocket = PocketController::Instance();
    if (!pocket) pocket = PocketMirrorController::Instance();
    if (!pocket || !pocket->HasData()) return {};
    Value::List keys;
    for (const auto& item : pocket->GetQueue(PlayTypeMaster::CurrentPlayType()))
        keys.emplace_back(item->key.ToString());
    return keys;
});

} // namespace
} // namespace qb
