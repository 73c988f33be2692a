#pragma once

#include <memory>
#include <optional>

#include "engine/storage/folder.hpp"
#include "framework/prelude.hpp"

namespace qb {

class IAdProvider;
class IAmplitude;
class IAppsFlyer;
class IFacebook;
class IFirebase;
class INotificationService;
class IStore;

/// Whoever shows the game's advertisements, receives its analytics, delivers its notifications and sells its packs.
struct OutsideServices {
    /// Services that send nothing off the machine. They keep their files in `folder`, or none without one.
    static OutsideServices Local(const std::optional<Folder>& folder);

    std::shared_ptr<IAdProvider> ads;
    std::shared_ptr<IAmplitude> amplitude;
    std::shared_ptr<IFirebase> firebase;
    std::shared_ptr<IAppsFlyer> appsFlyer;
    std::shared_ptr<IFacebook> facebook;
    std::shared_ptr<INotificationService> notifications;
    std::shared_ptr<IStore> store;
};

/// The services of this run, for the application to assign. Until it does they are local ones without files.
OutsideServices& Outside();

} // namespace qb
