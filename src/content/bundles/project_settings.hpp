#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// What the server wants of one bundle for this content version.
struct VersionBundle {
    std::string bundleName;
    /// A version that is good enough when it is cached. May be empty.
    std::string hash;
    bool downloadOnStart = false;

    DESCRIBE(VersionBundle, (), bundleName, hash, downloadOnStart)
};

/// The server's advice on which bundles the start-up should download. A bundle that it does not list is downloaded.
class ProjectSettings {
public:
    /// What holds when the server does not say: the packaged events wait until they are needed.
    static ProjectSettings Fallback();
    /// Nothing when the reply holds no readable version list.
    static std::optional<ProjectSettings> FromReply(const Value& reply);

    /// Null when the bundle is not listed.
    const VersionBundle* Find(std::string_view bundleName) const;

private:
    std::vector<VersionBundle> m_VersionBundles;
};

} // namespace qb
