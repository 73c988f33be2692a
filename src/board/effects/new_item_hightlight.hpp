#pragma once

#include "ui/tweens/tween_helper.hpp"

namespace qb {

class GameItem;

/// The glow behind an item just taken from the pocket. It goes after a while, or when the item is dragged or removed.
class NewItemHightlight : public Component {
public:
    /// `parent` is the item's node, or one below it.
    static Ref<NewItemHightlight> Create(const Ref<Node>& parent);

    /// Shrinks away.
    void Remove();
    void ForceFemove();

protected:
    void Start() override;
    void OnDestroy() override { KillTweens(); }

private:
    void KillTweens();

    float showTime = 0.4f;
    float lifeTime = 5;
    Tween m_Tween;
    Tween m_LifeTween;
    Ref<GameItem> m_Target;

    DESCRIBE(NewItemHightlight, (Component), showTime, lifeTime)
};

} // namespace qb
