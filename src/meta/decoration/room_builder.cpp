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

// The room grows with the screen's width until its whole height would no longer fit; wider screens show more of the
// walls at the sides instead.
float GetRatio() {
    constexpr float kMargin = 0.1f;
    constexpr float kNarrowestAspect = 1.3333f;
    constexpr float kWidestFilledAspect = 16.0f / 9;
    return (std::min(Screen::Aspect(), kWidestFilledAspect) + kMargin) / kNarrowestAspect;
}

} // namespace qb::RoomBuilder
