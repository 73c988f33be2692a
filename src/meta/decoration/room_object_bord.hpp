#pragma once

#include "board/input/ray_click_master.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace qb {

/// The sign over a room object that shows its order. It takes a tap before any object does.
class RoomObjectBord : public Component, public IRayClickable {
public:
    static constexpr float ACTIVATE_TIME = 0.3f;

    /// Grows into view or shrinks out of it.
    void DoActive(bool active);
    void ForceCompleteShowTween() const { m_ActivateTween.Complete(); }

    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// The mark of an order that is ready.
    void SetNotifyActive(bool active) const { notify->SetActive(active); }

    Event<> OnClick;

    void AtRayClick() override { OnClick(); }
    bool IsRayClickEnable() const override { return true; }
    RayClickOrder GetRayClickOrder() const override { return {.layer = 2}; }

private:
    Ref<SpriteRenderer> taskImage;
    /// The side of the square that the picture is fitted into.
    float imageSize = 1;
    Ref<Node> notify;
    Tween m_ActivateTween;

    DESCRIBE(RoomObjectBord, (Component), taskImage, imageSize, notify)
};

} // namespace qb
