#pragma once

#include "mechanics/boosters/booster_controller.hpp"

namespace qb {

/// A joker merges with an item as if it were its equal. It gives no bonus and no bubble, and breaks no crates.
class JokerController : public BoosterController<JokerController, GIModuleType::Joker> {
public:
    /// With the item created.
    Event<Ref<GameItem>> OnMerge;
    /// The merge's animation has ended, or was cut short.
    Event<> OnMergeTweenComplete;

    void Init() override;

    bool CanToMerge(const Ref<GameItem>& joker, const Ref<GameItem>& target) override;
    void Merge(Ref<GameItem> joker, Ref<GameItem> target) override;

private:
    /// A type that allows it, is no joker itself, and has a result to become.
    static bool IsMergableWithJoker(const GameItem& item);

    DESCRIBE(JokerController, ())
};

} // namespace qb
