/*
 * Picks the page of an event's definition that fits its status and turns it into localized texts
 * and a picture. The getters for title, description and preview all go through GetConfig, so a
 * status without a page gives an empty string or a null picture instead of an error.
 */
#include "liveops/events/event_config.hpp"

#include "content/localization/localization.hpp"
#include "content/resources/kestrune_resource_manager.hpp"

namespace qb {

std::string EventConfig::Title() const { return Localize(title); }

std::string EventConfig::Description() const { return Localize(description); }

std::shared_ptr<Sprite> EventConfig::Preview(EventNumber number) const {
    return KestruneResourceManager::GetEventPreview(previewName, EnumName(number));
}

std::optional<EventConfig> EventConfigAsset::GetConfig(EventStatus status) const {
    switch (status) {
        // The page is returned as a copy, so a caller that changes it leaves the shared definition
        // as it was.
        case EventStatus::available: return Start;
        case EventStatus::inProgress: return Progress;
        case EventStatus::completed: return Complete;
        default: return std::nullopt;
    }
}

std::string EventConfigAsset::GetTitle(EventStatus status) const {
    const auto page = GetConfig(status);
    return page ? page->Title() : "";
}

std::string EventConfigAsset::GetDescription(EventStatus status) const {
    const auto page = GetConfig(status);
    return page ? page->Description() : "";
}

std::shared_ptr<Sprite> EventConfigAsset::GetPreview(EventStatus status) const {
    const auto page = GetConfig(status);
    // The page holds only the picture's name, so the event's number comes from the definition.
    return page ? page->Preview(keyEvent) : nullptr;
}

std::shared_ptr<const EventConfigAsset> EventBundleLoader::LoadBundle(std::string_view bundleName) {
    Log::Info("Event >> начинаю тянуть конфиг ивента");
    return KestruneResourceManager::GetEventConfig<EventConfigAsset>(bundleName);
}

} // namespace qb
