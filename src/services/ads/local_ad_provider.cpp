/*
 * Imitates an advertising network with one slot per format. Load takes a slot from empty through
 * loading to loaded, Show empties it and opens the placeholder, and Close raises the closing
 * events. Initialize must come first, because its host node runs the delays that put each answer
 * in a later frame.
 */
#include "services/ads/local_ad_provider.hpp"

#include "services/ads/placeholder_ad.hpp"

namespace qb {
namespace {

// The step is taken by value, so the suspended routine owns it until the next frame.
Routine CallInNextFrame(Callback<> step) {
    co_await NextFrame{};
    step();
}

} // namespace

void LocalAdProvider::Initialize(const std::string&) {
    if (m_Host) return;
    m_Host = World::KeptRoot().AddChild("LocalAds")->AddComponent<Component>();
    InNextFrame({this, [this] { OnSdkInitializedEvent(GetSdkConfiguration()); }});
}

void LocalAdProvider::Load(AdFormat format, const std::string& unitId) {
    Slot& slot = SlotOf(format);
    // A slot that is loading or loaded is left alone, so repeated requests raise no second event.
    if (!m_Host || slot.state != Slot::State::Empty) return;
    slot = {Slot::State::Loading, unitId};
    InNextFrame({this, [=, this] { FinishLoad(format); }});
}

void LocalAdProvider::FinishLoad(AdFormat format) {
    // Set before the events, so a handler of a failed load finds the slot empty and may load
    // again.
    SlotOf(format).state = script.hasFill ? Slot::State::Loaded : Slot::State::Empty;
    if (script.hasFill) {
        Events(format).OnAdLoadedEvent(InfoOf(format));
    } else {
        Events(format).OnAdLoadFailedEvent({204, "No fill"});
    }
}

bool LocalAdProvider::IsReady(AdFormat format) const {
    return !m_IsShowing && m_Slots.at(static_cast<std::size_t>(format)).state == Slot::State::Loaded;
}

void LocalAdProvider::Show(AdFormat format) {
    if (!IsReady(format)) return;
    SlotOf(format).state = Slot::State::Empty;
    // Blocks both formats until the placeholder closes or fails to display, though an emptied slot
    // can be loaded meanwhile.
    m_IsShowing = true;
    InNextFrame({this, [=, this] { Display(format); }});
}

void LocalAdProvider::Display(AdFormat format) {
    if (script.failsToDisplay) {
        m_IsShowing = false;
        Events(format).OnAdDisplayFailedEvent({-1, "The advertisement could not be displayed"});
        return;
    }
    Instantiate<PlaceholderAd>("Misc/PlaceholderAd", m_Host->GetNode())
        ->OnClosed.Subscribe(this, [=, this](bool wasWatched) { Close(format, wasWatched); });
    Events(format).OnAdDisplayedEvent(InfoOf(format));
}

void LocalAdProvider::Close(AdFormat format, bool wasWatched) {
    // Cleared before the events, so handlers can already show another advertisement.
    m_IsShowing = false;
    const AdEvents& events = Events(format);
    // Copied before the handlers run, since one of them may start a load that changes the slot.
    const AdInfo info = InfoOf(format);
    // Whatever goes wrong in the game's handling of one event, it must still hear that the screen is its own again.
    RunIsolated([&] { events.OnAdRevenuePaidEvent(info); });
    if (wasWatched && format == AdFormat::Rewarded) RunIsolated([&] { events.OnAdReceivedRewardEvent(info); });
    events.OnAdHiddenEvent(info);
}

void LocalAdProvider::ShowMediationDebugger() {
    // In the order of Slot::State, whose value is the index.
    constexpr std::array<std::string_view, 3> kStates{"empty", "loading", "loaded"};
    std::string report = fmt::format("Network: Placeholder, {}\n", m_Host ? "started" : "not started");
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        const Slot& slot = SlotOf(format);
        report += fmt::format("{}: unit \"{}\", {}\n", format == AdFormat::Rewarded ? "Rewarded" : "Interstitial",
                              slot.unitId, kStates.at(static_cast<std::size_t>(slot.state)));
    }
    report += fmt::format("No fill: {}\nFails to display: {}", !script.hasFill, script.failsToDisplay);
    const Ref<Node> parent = m_Host ? Ref(m_Host->GetNode()) : Ref<Node>();
    Instantiate<MediationDebugger>("Misc/MediationDebugger", parent)->SetReport(std::move(report));
}

// Needs the host: Load checks for it, and Show gets this far only with a loaded slot.
void LocalAdProvider::InNextFrame(Callback<> step) { m_Host->StartRoutine(CallInNextFrame(std::move(step))); }

} // namespace qb
