#pragma once

#include <string>

/// Compares the packaged content's version with that of the last start-up loading which succeeded.
namespace qb::VersionValidator {

struct Verdict {
    bool hasChanged = false;
    /// After an update, or when the player's room is not on the device. Never without a content server.
    bool mustHaveInternet = false;
};

/// A new player's version is saved at once.
Verdict CheckVersionChange();

std::string SavedVersion();
void SetSavedVersion(const std::string& version);

} // namespace qb::VersionValidator
