/*
 * Starts the analytics services in turn and opens the gate of each, which releases the calls held
 * for it. Amplitude and AppsFlyer are opened as soon as their start call returns, Facebook from
 * its completion callback, and Firebase only when its dependency check answers Available.
 */
#include "services/analytics/analytic_init.hpp"

#include "framework/settings.hpp"
#include "services/analytics/analytic_gate.hpp"
#include "services/outside_services.hpp"

namespace qb {

REGISTER(AnalyticInit, Stage{Phase1p5, -5}, IgnoreOtherStages{});

void AnalyticInit::StartOnce() {
    const OutsideServices& services = Outside();
    services.amplitude->Init(Settings::Current().Key("amplitudeKey"), true);
    AnalyticGate::Open(AnalyticType::Amplitude);
    services.facebook->Init({this, [] {
                                 Log::Info("FB >>> Init complete");
                                 AnalyticGate::Open(AnalyticType::Facebook);
                             }});
    services.appsFlyer->Start();
    AnalyticGate::Open(AnalyticType::AppsFlyer);
    services.firebase->CheckDependencies({this, &AnalyticInit::AtFirebaseChecked});
}

void AnalyticInit::AtFirebaseChecked(DependencyStatus status) {
    m_IsFirebaseReady = status == DependencyStatus::Available;
    if (m_IsFirebaseReady) {
        // Comes before the gate opens, because opening sends the held calls at once.
        Outside().firebase->SetLogLevel(LogLevel::Warning);
        AnalyticGate::Open(AnalyticType::Firebase);
    } else {
        Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
        // Without this the gate would stay waiting and go on holding calls.
        AnalyticGate::Close(AnalyticType::Firebase);
    }
}

void AnalyticInit::ShowPrivacyPolicy() const { Device::OpenUrl(privacyPolicyUrl); }

void AnalyticInit::ShowTermsOfUse() const { Device::OpenUrl(termsOfUseUrl); }

} // namespace qb
