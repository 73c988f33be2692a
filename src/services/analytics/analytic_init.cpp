#include "services/analytics/analytic_init.hpp"

#include "framework/settings.hpp"
#include "services/outside_services.hpp"

namespace qb {

REGISTER(AnalyticInit, Stage{Phase1p5, -5}, IgnoreOtherStages{});

void AnalyticInit::StartOnce() {
    const OutsideServices& services = Outside();
    services.amplitude->Init(Settings::Current().Key("amplitudeKey"), true);
    services.facebook->Init({this, [] { Log::Info("FB >>> Init complete"); }});
    services.appsFlyer->Start();
    services.firebase->CheckDependencies({this, &AnalyticInit::AtFirebaseChecked});
}

void AnalyticInit::AtFirebaseChecked(DependencyStatus status) {
    m_IsFirebaseReady = status == DependencyStatus::Available;
    if (m_IsFirebaseReady) {
        Outside().firebase->SetLogLevel(LogLevel::Warning);
    } else {
        Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
    }
}

void AnalyticInit::ShowPrivacyPolicy() const { Device::OpenUrl(privacyPolicyUrl); }

void AnalyticInit::ShowTermsOfUse() const { Device::OpenUrl(termsOfUseUrl); }

} // namespace qb
