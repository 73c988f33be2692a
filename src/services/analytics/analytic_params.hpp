#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/prelude.hpp"

namespace qb {

/// What the profile hands the analytics: named values, in the order in which they were added.
using AnalyticParams = OrderedMap<std::string, Value>;

/// What the reports and the advertisements ask of the player's profile. `PlayerController` implements it; a scene
/// without one reports without the player's properties and counts no views.
class IAnalyticProfile {
public:
    /// The player's properties under Firebase's names, in order; none before the profile's record has arrived.
    virtual std::optional<std::vector<std::pair<std::string, int>>> FirebaseProperties() const = 0;
    // Counters: a rewarded advertisement was shown, an interstitial has ended.
    virtual void IncreaseAddViews() = 0;
    virtual void IncreaseInterstitialViews() = 0;

protected:
    ~IAnalyticProfile() = default;
};

} // namespace qb
