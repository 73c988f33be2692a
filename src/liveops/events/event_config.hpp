#pragma once

#include "liveops/events/event_status.hpp"

namespace engine {
class Sprite;
}

namespace qb {

/// One page of the event window.
struct EventConfig {
    /// Localization keys.
    std::string title, description;
    /// A sprite in the event's bundle.
    std::string previewName;

    std::string Title() const;
    std::string Description() const;
    /// Null when the bundle lacks it.
    std::shared_ptr<Sprite> Preview(EventNumber number) const;

    DESCRIBE(EventConfig, (), title, description, previewName)
};

/// An event's definition: the asset "Config" of its bundle.
struct EventConfigAsset {
    EventNumber keyEvent = EventNumber::event0;
    EventConfig Start, Progress, Complete;
    /// Its board has tiles that refuse some items.
    bool needSpecialTiles = false;

    // An inactive event has no page, and so no texts and no preview.
    std::optional<EventConfig> GetConfig(EventStatus status) const;
    std::string GetTitle(EventStatus status) const;
    std::string GetDescription(EventStatus status) const;
    std::shared_ptr<Sprite> GetPreview(EventStatus status) const;

    DESCRIBE(EventConfigAsset, (), keyEvent, Start, Progress, Complete, needSpecialTiles)
};

using EventConfigList = std::vector<std::shared_ptr<const EventConfigAsset>>;

namespace EventBundleLoader {
/// Null when the bundle is not on the device, or holds no definition.
std::shared_ptr<const EventConfigAsset> LoadBundle(std::string_view bundleName);
} // namespace EventBundleLoader

} // namespace qb
