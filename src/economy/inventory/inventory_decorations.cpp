/*
 * Registers two scenery components; one of them swells to max_size while its sprite fades in, then
 * settles at size, each step lasting time.
 */
#include "economy/inventory/inventory_decorations.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(Inventory);
REGISTER(inventoryTool);

void inventoryTool::Start() {
    Tweens::NewSequence()
        .Append(TweenDoScale(tr, max_size, time))
        .Join(TweenDOFade(sr, 1, time))
        .Append(TweenDoScale(tr, size, time))
        .SetLink(this);
}

} // namespace qb
