#pragma once

#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/time/ref_date_time.hpp"
#include "services/analytics/analytic_params.hpp"

namespace qb {

/// Facts about the player, most of them mirrored from other records. SavedProgress reads some by name.
struct PlayerGeneralData : BaseData {
    RefDateTime firstSession = RefDateTime::Now();
    /// One for each scene start.
    int totalRuns = 0;
    int level = 0, xp = 0;
    int coins = 0, gems = 0, energy = 0;
    int inventorySlots = 0;
    int activeRoom = 0, lastRoom = 0;
    int eventRuns = 0;
    int m_ADViewsCounter = 0, m_InterstitialViewsCounter = 0;
    /// The device's answer to the request for tracking permission.
    int systemIdfa = 0;
    bool m_PayingPerson = false;

    // Part of the saved format; the game only carries them along.
    std::optional<RefDateTime> lastSession;
    OrderedMap<int, std::vector<int>> completedTasks;
    bool eventActive = false;
    int eventCurrncy = 0;
    int customIdfa = 0, customIdfaCounter = 0, systemIdfaCounter = 0;

    DESCRIBE(PlayerGeneralData, (BaseData), firstSession, lastSession, totalRuns, level, xp, inventorySlots,
             completedTasks, coins, gems, energy, eventActive, eventRuns, eventCurrncy, activeRoom, lastRoom,
             m_ADViewsCounter, m_InterstitialViewsCounter, customIdfa, systemIdfa, customIdfaCounter, systemIdfaCounter,
             m_PayingPerson)
};

/// The player's profile, in all three scenes. It feeds the analytics their user properties and the first-launch and
/// retention events, and decides nothing in the game. Its record is written only by the full saves.
class PlayerController : public Controller<PlayerController>,
                         public DataController<PlayerGeneralData>,
                         public IAnalyticProfile {
public:
    // Mirrors.
    void ValidateSoft(int value) { Mirror(Data().coins, value); }
    void ValidateHard(int value) { Mirror(Data().gems, value); }
    void ValidateEnergy(int value) { Data().energy = value; }
    /// Copies the level and the experience from their controller.
    void ValidateLevel();
    void ValidateInventory(int slots) { Mirror(Data().inventorySlots, slots); }
    void ValidateGDPRandIDFA(int iDFAResult) { Mirror(Data().systemIdfa, iDFAResult); }
    int IDFASystemAnsfer() const { return Data().systemIdfa; }

    // Counters: an event has started, a rewarded advertisement was shown, an interstitial has ended.
    void ValidateEvent() { Count(Data().eventRuns); }
    void IncreaseAddViews() override { Count(Data().m_ADViewsCounter); }
    void IncreaseInterstitialViews() override;

    AnalyticParams GetUserProperties() const;
    std::optional<std::vector<std::pair<std::string, int>>> FirebaseProperties() const override;

    void Init() override;
    int LoadOrder() const override { return 10; }

private:
    void AtDataLoaded() override;
    void OnApplicationFocus(bool hasFocus) override;
    void Mirror(int& field, int value);
    void Count(int& counter) { Mirror(counter, SaturatingAdd(counter, 1)); }
    void UpdateUserProperties() const;
    void ValidateSendRetention() const;
    void SendFirstLaunch() const;

    DESCRIBE(PlayerController, (DataController<PlayerGeneralData>))
};

} // namespace qb
