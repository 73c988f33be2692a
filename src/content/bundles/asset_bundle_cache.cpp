/*
 * Keeps downloaded bundles in the cache and finds the one version to load or remove.
 * `LoadFastBundle` and `Remove` both ask `GetHash` for that version, and it names only what the
 * cache holds. Versions passed to `Accept` live in memory and are lost with the object.
 */
#include "content/bundles/asset_bundle_cache.hpp"

#include "content/bundles/bundle_check.hpp"
#include "content/bundles/content_server.hpp"

namespace qb {
namespace {

void ClearOtherCacheBundles(std::string_view bundleName, const VersionHash& kept) {
    Log::Info("delete other cache");
    BundleCache::RemoveOtherVersions(bundleName, kept);
}

} // namespace

bool AssetBundleCache::IsExistsInCache(std::string_view bundleName) {
    // Without a configured content server the answer is false even if versions are on disk, and
    // through `GetHash` nothing is then loaded or removed.
    return ContentServer::IsConfigured() && !BundleCache::Versions(bundleName).empty();
}

bool AssetBundleCache::IsCached(std::string_view bundleName, const VersionHash& version) {
    return version.IsValid() && BundleCache::Contains(bundleName, version);
}

void AssetBundleCache::Store(std::string_view bundleName, const VersionHash& version, std::string_view bytes) {
    try {
        BundleCache::Store(bundleName, version, bytes);
        ClearOtherCacheBundles(bundleName, version);
    } catch (const std::exception& exception) {
        Log::Error("The bundle [{}] cannot be cached: {}", bundleName, exception.what());
    }
}

void AssetBundleCache::Accept(std::string_view bundleName, const VersionHash& version) {
    m_Accepted.insert_or_assign(std::string(bundleName), version);
}

std::shared_ptr<Bundle> AssetBundleCache::LoadFastBundle(const Manifest& manifest, std::string_view bundleName) const {
    const auto version = GetHash(manifest, bundleName);
    if (!version) return nullptr;
    Log::Info("Loading {} from cache", bundleName);
    auto bundle = BundleCache::Load(bundleName, *version);
    Log::Info("{} try found in cache", bundleName);
    // A bundle that did not load gets a fault text too, so both kinds of damage take the same way
    // out below.
    const auto fault = bundle ? BundleCheck::FirstFault(*bundle) : std::optional<std::string>("it is no whole bundle");
    if (!fault) return bundle;
    Log::Error("The cached bundle [{}] is damaged, and is set aside: {}", bundleName, *fault);
    BundleCache::SetAside(bundleName, *version);
    return nullptr;
}

bool AssetBundleCache::Remove(const Manifest& manifest, std::string_view bundleName) const {
    const auto version = GetHash(manifest, bundleName);
    return version && BundleCache::Remove(bundleName, *version);
}

std::optional<VersionHash> AssetBundleCache::GetHash(const Manifest& manifest, std::string_view bundleName) const {
    if (!IsExistsInCache(bundleName)) return std::nullopt;
    // `front` needs a non-empty list, which the check above has ensured.
    if (!manifest) return BundleCache::Versions(bundleName).front();
    const VersionHash listed = manifest->GetAssetBundleHash(bundleName);
    // With A listed and B accepted, A wins if cached, then B; a cache holding only C gives
    // nothing.
    if (BundleCache::Contains(bundleName, listed)) return listed;
    const auto accepted = m_Accepted.find(bundleName);
    // An accepted version may have been removed since, for instance by a later `Store`, so the
    // cache is asked again.
    if (accepted != m_Accepted.end() && BundleCache::Contains(bundleName, accepted->second)) return accepted->second;
    return std::nullopt;
}

} // namespace qb
