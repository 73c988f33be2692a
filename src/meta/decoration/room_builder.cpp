#include "meta/decoration/room_builder.hpp"

#include "engine/render/screen.hpp"
#include "services/web/web_manager.hpp"

namespace qb::RoomBuilder {

Objects BuildRoom(const Factory& factory, Node& parent, const std::shared_ptr<RoomObjectsConfig>& roomConfig,
                  const Lookup& lookup) {
    Objects objects;
    try {
        parent.SetLocalScale(1);
        for (const auto& config : Require(roomConfig, "the room's configuration").configs) {
            const Ref<RoomObject> object = factory();
            object->SetValues(lookup(*config), config);
            objects.Add(config->roName, object);
        }
        parent.SetLocalScale(GetRatio());
    } catch (const std::exception& exception) {
        Log::Error("The room cannot be built: {}", exception.what());
        WebManager::ShowNoInternetWindowWithRestartAndBlockingStartButton();
    }
    return objects;
}

float GetRatio() {
    constexpr float kMargin = 0.1f;
    constexpr float kNarrowestAspect = 1.3333f;
    return (Screen::Aspect() + kMargin) / kNarrowestAspect;
}

} // namespace qb::RoomBuilder
