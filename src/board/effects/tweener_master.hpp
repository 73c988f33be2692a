/*
 * Gives static access to the shared effect builders, which are fields of the controller's one
 * instance.
 */
#pragma once

#include "board/effects/tweener_gi_fly.hpp"
#include "framework/startup/controller.hpp"
#include "ui/effects/drop_fog.hpp"
#include "ui/effects/fade_frame.hpp"

namespace qb {

/// The effects that any board item may need.
class TweenerMaster : public Controller<TweenerMaster> {
public:
    // The return types need qb:: because inside this class the bare names mean the accessor
    // functions.
    static Ref<qb::TweenerGIFly> TweenerGIFly() { return Instance()->giFlyTweener; }
    static Ref<qb::DropFogCreator> DropFogCreator() { return Instance()->dropFogCreator; }
    static Ref<FadeFrameTweenBuilder> FadeFrame() { return Instance()->fadeFrame; }

private:
    Ref<qb::TweenerGIFly> giFlyTweener;
    Ref<qb::DropFogCreator> dropFogCreator;
    Ref<FadeFrameTweenBuilder> fadeFrame;

    DESCRIBE(TweenerMaster, (Component), giFlyTweener, dropFogCreator, fadeFrame)
};

} // namespace qb
