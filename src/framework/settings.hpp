#pragma once

#include <optional>
#include <string>

#include "engine/core/describe.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/device/device.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// What differs from one deployment to the next, read from the JSON file given with --settings. With none of it set
/// the game is complete and sends nothing: a request to an empty host fails at once.
struct Settings {
    /// The content server's base address, ending in "/", and the game's name on it.
    std::string contentHost;
    std::string appId = "quillbrook";
    /// Where the developer panel downloads a sheet from, by the sheet's key.
    OrderedMap<std::string, std::string> sheetUrls;

    /// The save server and the log service, without a final "/".
    std::string saveHost;
    std::string logHost;
    /// The last step of the save server's delete address.
    std::string saveDeleteSegment;

    /// The keys of the analytics and advertising services, by name: amplitudeKey, adsAppId, adsRewardedUnit and
    /// adsInterstitialUnit.
    OrderedMap<std::string, std::string> keys;
    /// Unlocks developer mode; nothing does while it is empty.
    std::string accessCode;

    /// The whole address that remote parameters are asked for at.
    std::string liveOpsUrl;

    /// Where a player is sent to rate the game, and to write to support.
    std::string storeUrl;
    std::string supportMail;

    // Answers in place of the device's own; read them through `Device`.
    std::string appVersion;
    std::string deviceId;
    std::string language;
    std::optional<NetworkReachability> reachability;

    /// One of `keys`; empty when it is not set.
    std::string Key(std::string_view name) const {
        const std::string* key = keys.Find(name);
        return key ? *key : "";
    }

    /// Those of this run.
    static Settings& Current();
    /// Throws on a member that is unknown or malformed.
    static Settings FromJson(std::string_view text);

    DESCRIBE(Settings, (), contentHost, appId, sheetUrls, saveHost, logHost, saveDeleteSegment, keys, accessCode,
             liveOpsUrl, storeUrl, supportMail, appVersion, deviceId, language, reachability)
};

} // namespace qb
