#include "board/field/play_type_master.hpp"
#include "drive/driver.hpp"
#include "mechanics/pocket/pocket_controller.hpp"

namespace qb {
namespace {

/// How many items wait for the board in play.
const StateField kPocket("pocket", []() -> Value {
    Ref<PocketHolder> pocket = PocketController::Instance();
    if (!pocket) pocket = PocketMirrorController::Instance();
    if (!pocket || !pocket->HasData()) return {};
    return pocket->GetQueue(PlayTypeMaster::CurrentPlayType()).size();
});

} // namespace
} // namespace qb
