/*
 * Keeps the profile record current and passes its figures to the analytics. Mirrors and counters
 * mostly run through Mirror, which writes one field and then sends the whole property set, so the
 * record must be up to date before that call. Init adds the rooms and the inventory size, which no
 * currency reports. One-time events are remembered in Prefs, apart from the record.
 */
#include "economy/profile/player_controller.hpp"

#include "economy/inventory/inventory_controller.hpp"
#include "economy/levels/xp_currency_controller.hpp"
#include "economy/profile/room_numbers.hpp"
#include "engine/core/clock.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/startup/scene_controller.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/analytics/analytic_master.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb {
namespace {

constexpr std::array kRetentionDays{1, 2, 3, 7};
constexpr std::string_view kFirstLaunchSent = "FirstLaunchSend";
constexpr std::string_view kDisableCheats = "DisableCheats";

} // namespace

REGISTER(PlayerGeneralData);
REGISTER(PlayerController, Stage{Phase3, 50, kAnalyticProxy}, Stage{PhaseM2, 290}, Stage{PhaseC2, 360},
         SceneBeanController{});

void PlayerController::ValidateLevel() {
    const auto experience = XpCurrencyController::Instance();
    // Written directly because no analytics property carries xp; the level goes through Mirror,
    // which sends the set even if the level is unchanged.
    Data().xp = experience->Value();
    Mirror(Data().level, experience->Level());
}

void PlayerController::IncreaseInterstitialViews() {
    // The test must precede Count: the first view finds 0 and sends the event, the second finds 1.
    // The counter saturates, so it never wraps round to 0 again.
    if (Data().m_InterstitialViewsCounter == 0) AnalyticEvents::SendFirstInterstitialEvent();
    Count(Data().m_InterstitialViewsCounter);
}

AnalyticParams PlayerController::GetUserProperties() const {
    const PlayerGeneralData& data = Data();
    AnalyticParams properties;
    properties["coin"] = data.coins;
    properties["crystal"] = data.gems;
    properties["lvl"] = data.level;
    properties["id_room"] = data.lastRoom;
    properties["inv"] = data.inventorySlots;
    properties["event"] = data.eventRuns;
    // The dashboards know this key with its trailing space.
    properties["ad_views_counter "] = data.m_ADViewsCounter;
    properties["interstitial"] = data.m_InterstitialViewsCounter;
    return properties;
}

// Empty until the record exists, so callers can ask early. The keys differ from those of
// GetUserProperties, and "room_id" here is the active room while "id_room" there is the last one.
std::optional<std::vector<std::pair<std::string, int>>> PlayerController::FirebaseProperties() const {
    if (!HasData()) return std::nullopt;
    const PlayerGeneralData& data = Data();
    return {{{"coin", data.coins},
             {"crystal", data.gems},
             {"lvl", data.level},
             {"room_id", data.activeRoom},
             {"inventory_level", data.inventorySlots},
             {"event", data.eventRuns}}};
}

void PlayerController::Init() {
    // The start scene loads no room record, so there the saved rooms stand.
    const bool isPlaying = !SceneController::IsStartNow();
    if (isPlaying) {
        Data().lastRoom = RoomNumbers::Current().last;
        Data().activeRoom = RoomNumbers::Current().active;
    }
    // The inventory may be absent; then the saved slot count stands.
    if (const auto inventory = InventoryController::Instance()) {
        inventory->OnSlotBuy.Subscribe(this, &PlayerController::ValidateInventory);
        ValidateInventory(inventory->SlotsTotal());
    }
    // Needed even after the inventory's own update, since without an inventory nothing else here
    // would send the rooms just copied.
    UpdateUserProperties();
    if (isPlaying) SendFirstLaunch();
}

void PlayerController::AtDataLoaded() {
    ValidateSendRetention();
    Data().totalRuns = SaturatingAdd(Data().totalRuns, 1);
}

void PlayerController::OnApplicationFocus(bool hasFocus) {
    // Acts when focus is lost, and clears the request so that it takes effect once.
    if (hasFocus || !TestingFlags::GetValue(kDisableCheats)) return;
    TestingFlags::SetUnlocked(false);
    TestingFlags::SetValue(kDisableCheats, false);
}

void PlayerController::Mirror(int& field, int value) {
    field = value;
    UpdateUserProperties();
}

void PlayerController::UpdateUserProperties() const { AnalyticMaster::UpdatePlayerProps(GetUserProperties()); }

// By the device's own clock: a developer's time offset must not count as a return.
void PlayerController::ValidateSendRetention() const {
    const int day = (Clock::LocalNow() - Data().firstSession.Value()).Days();
    // Only an exact match counts: a player back on day 3 sends "d3_retention", but one who first
    // returns on day 5 sends nothing, and the missed day is not made up.
    if (std::ranges::find(kRetentionDays, day) == kRetentionDays.end()) return;
    const std::string key = fmt::format("d{0}_retention", day);
    // The event's name doubles as its Prefs key, so several starts on the same day send it once.
    if (Prefs::GetInt(key) == 1) return;
    AnalyticEvents::SendAppsflyerdRetention(key);
    Log::Info("{}", key);
    Prefs::SetInt(key, 1);
    Prefs::Save();
}

void PlayerController::SendFirstLaunch() const {
    if (Prefs::GetInt(kFirstLaunchSent) == 1) return;
    AnalyticEvents::SendEventFirstLaunch(Data().firstSession.Value());
    Log::Info("{}", kFirstLaunchSent);
    Prefs::SetInt(kFirstLaunchSent, 1);
}

} // namespace qb
