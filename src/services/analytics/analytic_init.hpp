#pragma once

#include "services/analytics/analytic_sinks.hpp"
#include "services/persistent_controller.hpp"

namespace qb {

/// Starts the four analytics services. Each is told what the game sent it before, once it has started: Firebase once
/// its dependency check has succeeded.
class AnalyticInit : public PersistentController<AnalyticInit> {
public:
    bool IsFirebaseReady() const { return m_IsFirebaseReady; }

    // Open in the device's browser.
    void ShowPrivacyPolicy() const;
    void ShowTermsOfUse() const;

private:
    void StartOnce() override;
    void AtFirebaseChecked(DependencyStatus status);

    std::string termsOfUseUrl;
    std::string privacyPolicyUrl;
    bool m_IsFirebaseReady = false;

    DESCRIBE(AnalyticInit, (), termsOfUseUrl, privacyPolicyUrl)
};

} // namespace qb
