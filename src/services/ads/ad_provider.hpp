#pragma once

#include <string>

#include "framework/prelude.hpp"

namespace qb {

enum class AdFormat { Rewarded, Interstitial };

struct AdInfo {
    std::string Placement;
    std::string AdUnitIdentifier;
    std::string NetworkName;
    double Revenue = 0;
};

struct AdError {
    int Code = 0;
    std::string Message;
};

struct AdSdkConfiguration {
    std::string CountryCode;
};

/// What happens to the advertisements of one format.
struct AdEvents {
    Event<AdInfo> OnAdLoadedEvent;
    Event<AdError> OnAdLoadFailedEvent;
    Event<AdInfo> OnAdDisplayedEvent;
    Event<AdError> OnAdDisplayFailedEvent;
    /// Once for each showing.
    Event<AdInfo> OnAdRevenuePaidEvent;
    /// For a rewarded advertisement that was watched to its end.
    Event<AdInfo> OnAdReceivedRewardEvent;
    Event<AdInfo> OnAdHiddenEvent;
};

/// An advertising network. It raises its events in a later frame than the call that caused them.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual AdSdkConfiguration GetSdkConfiguration() const = 0;

    virtual bool IsUserConsentSet() const = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void ShowConsentDialog() = 0;

    /// Harmless when an advertisement is already loaded or on its way.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    /// False while any advertisement is on screen.
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;

    /// The network's own view of its units, for developers.
    virtual void ShowMediationDebugger() = 0;

    AdEvents& Events(AdFormat format) { return format == AdFormat::Rewarded ? m_Rewarded : m_Interstitial; }
    Event<AdSdkConfiguration> OnSdkInitializedEvent;

private:
    AdEvents m_Rewarded;
    AdEvents m_Interstitial;
};

} // namespace qb
