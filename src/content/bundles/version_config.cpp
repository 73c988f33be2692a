/*
 * Gives out the packaged version record, loaded from the resources by its fixed path.
 */
#include "content/bundles/version_config.hpp"

namespace qb {

const VersionConfig& VersionConfig::Packaged() {
    constexpr std::string_view kPath = "Misc/VersionConfig";
    return Require(Resources().Load<VersionConfig>(kPath), kPath);
}

} // namespace qb
