#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// The version of the packaged content, "Misc/VersionConfig". It need not be that of the program.
struct VersionConfig {
    std::string version;
    /// Shown on the start screen only.
    std::string iteration;

    /// Throws when the resource is missing.
    static const VersionConfig& Packaged();

    DESCRIBE(VersionConfig, (), version, iteration)
};

namespace ApplicationHelper {
inline const std::string& Version() { return VersionConfig::Packaged().version; }
} // namespace ApplicationHelper

} // namespace qb
