/*
 * Keeps two ids in the preferences and no state in the objects, so a temporary object reads what
 * another one wrote. Both setters call Prefs::Save at once rather than leave the new id to a later
 * save.
 */
#include "framework/save/player_identity.hpp"

#include "engine/device/device.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/injection/markers.hpp"
#include "framework/util/string_ex.hpp"

namespace qb {
namespace {

constexpr std::string_view kUserIdKey = "user_id";
constexpr std::string_view kPlayerIdKey = "qb_player_id";

} // namespace

REGISTER(PlayerIdController, Corvane::Controller{}, Implements<IPlayerIdController>());

// The device's id is only a fallback: reading it stores nothing, so it applies until SetUserId has
// run.
std::string UserIdController::GetUserId() const { return Prefs::GetString(kUserIdKey, Device::UniqueId()); }

void UserIdController::SetUserId(const std::string& value) const {
    Log::Info("{}", RichText::Color(fmt::format("USER PROFILE LOG: Set user id: [{0}];", value), {0, 1, 0}));
    Prefs::SetString(kUserIdKey, value);
    Prefs::Save();
}

std::string PlayerIdController::GetPlayerId() const { return Prefs::GetString(kPlayerIdKey); }

void PlayerIdController::SetPlayerId(const std::string& value) {
    Prefs::SetString(kPlayerIdKey, value);
    Prefs::Save();
}

} // namespace qb
