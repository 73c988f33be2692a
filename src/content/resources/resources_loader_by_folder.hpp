#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// Reads packaged resources that the game cannot do without: a missing one is reported to the player.
class ResourcesLoaderByFolder {
public:
    /// The host runs the loads that wait a frame.
    explicit ResourcesLoaderByFolder(Ref<Component> hostToAsync = nullptr) : m_Host(std::move(hostToAsync)) {}

    /// Null for an empty path. A missing resource is logged, opens the no-internet window and gives null.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view path) const {
        if (path.empty()) return nullptr;
        auto asset = Resources().Load<T>(path);
        if (!asset) ReportMissing(path);
        return asset;
    }

    /// Every resource under the folder (the root when empty) that reads as a T.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets(std::string_view folder) const {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& name : NamesUnder(folder)) {
            try {
                assets.push_back(Resources().Load<T>(name));
            } catch (const Error&) {
                continue; // An asset of another kind.
            }
        }
        return assets;
    }

    /// Calls back in the next frame, with null for a missing resource. Does nothing without a host.
    template <class T>
    RoutineHandle LoadAssetAsync(std::string path, Callback<std::shared_ptr<T>> callback) const {
        return m_Host ? m_Host->StartRoutine(LoadingAssetAsync(std::move(path), std::move(callback))) : RoutineHandle();
    }

private:
    template <class T>
    static Routine LoadingAssetAsync(std::string path, Callback<std::shared_ptr<T>> callback) {
        std::shared_ptr<T> asset;
        if (!path.empty()) {
            co_await NextFrame{};
            asset = Resources().Load<T>(path);
            if (!asset) LogMissing(path);
        }
        callback(asset);
    }

    static std::vector<std::string> NamesUnder(std::string_view folder);
    static void LogMissing(std::string_view path);
    static void ReportMissing(std::string_view path);

    Ref<Component> m_Host;
};

} // namespace qb
