// `saving` in the state: whether saved progress reaches the disk, and the notice of it that the player is still to see
// ("CannotSave", "SavesAgain" or null).

#include "drive/driver.hpp"
#include "framework/save/save_health.hpp"

namespace qb {
namespace {

const StateField kSaving("saving", []() -> Value {
    const auto untold = SaveHealth::Untold();
    Value notice;
    if (untold) notice = *untold == SaveHealth::Notice::CannotSave ? "CannotSave" : "SavesAgain";
    return Value::Members{{"written", SaveHealth::CanSave()}, {"untold", std::move(notice)}};
});

} // namespace
} // namespace qb
