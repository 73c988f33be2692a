#pragma once

#include <array>

#include "services/ads/ad_provider.hpp"

namespace qb {

/// A network without advertisers: it shows a labelled placeholder for a few seconds and raises the events that a real
/// one would. Closing the placeholder early forfeits the reward.
class LocalAdProvider : public Object, public IAdProvider {
public:
    /// The mishaps of a real network, for tests to switch on.
    struct Script {
        /// Without fill every load fails.
        bool hasFill = true;
        bool failsToDisplay = false;
    } script;

    void Initialize(const std::string& sdkKey) override;
    AdSdkConfiguration GetSdkConfiguration() const override { return {"ZZ"}; }

    // It learns nothing about the player, so it has nothing to ask.
    bool IsUserConsentSet() const override { return false; }
    bool HasUserConsent() const override { return false; }
    void ShowConsentDialog() override {}

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format) override;
    /// Lists the units, what each has loaded and the mishaps that are switched on.
    void ShowMediationDebugger() override;

private:
    struct Slot {
        enum class State { Empty, Loading, Loaded };

        State state = State::Empty;
        std::string unitId;
    };

    Slot& SlotOf(AdFormat format) { return m_Slots.at(static_cast<std::size_t>(format)); }
    AdInfo InfoOf(AdFormat format) { return {"", SlotOf(format).unitId, "Placeholder", 0}; }
    void InNextFrame(Callback<> step);
    void FinishLoad(AdFormat format);
    void Display(AdFormat format);
    void Close(AdFormat format, bool wasWatched);

    /// Runs the delays and holds the placeholder, in every scene. Empty until initialised.
    Ref<Component> m_Host;
    std::array<Slot, 2> m_Slots;
    bool m_IsShowing = false;
};

} // namespace qb
