/*
 * Makes copies of module states that can change independently of their originals. Twin copies the
 * fields, but a copied pointer still leads to the same timer or item, so each Copy here then
 * replaces those pointers with deep copies. Some also reset what should not pass to another item.
 */
#include "board/model/module_datas.hpp"

#include <algorithm>

namespace qb {

// The other states are registered in their modules' folders, beside their kinds.
REGISTER(ModuleDatas::Special);
REGISTER(ModuleDatas::BlockInteraction);

namespace ModuleDatas {
namespace {

/// Speed-ups belong to a place on the board, so a copy starts without them.
void Detach(Charges& charges) {
    charges.spawnTimer = CopyOf(charges.spawnTimer);
    charges.speedupData = {};
}

} // namespace

// The parameter is a reference, so the state's own field is replaced and later calls return the
// same skippable timer. Pointers taken to the plain timer before that still lead to the old
// object.
std::shared_ptr<RefSkipableTimer> MakeSkippable(std::shared_ptr<RefTimer>& timer) {
    auto skippable = std::dynamic_pointer_cast<RefSkipableTimer>(timer);
    if (!skippable) timer = skippable = RefSkipableTimer::From(Require(timer, "the module's timer"));
    return skippable;
}

std::shared_ptr<Base> AutoSpawn::Copy() const {
    const auto copy = Twin();
    Detach(*copy);
    return copy;
}

std::shared_ptr<Base> ClickSpawn::Copy() const {
    const auto copy = Twin();
    Detach(*copy);
    if (copy->dropQueue) {
        // The twin's queue is a new list of the same items, so each entry is replaced; entries
        // must not be null.
        for (auto& item : *copy->dropQueue) item = item->Copy();
    }
    return copy;
}

std::shared_ptr<Bubble> Bubble::Create(int seconds, int openPrice, GIKey rest) {
    auto bubble = std::make_shared<Bubble>();
    bubble->lifeTime = TimeMaster::GetRefTimer(static_cast<float>(seconds), DateTime{});
    bubble->openPrice = openPrice;
    bubble->inBubble = GIData::Create(std::move(rest));
    return bubble;
}

std::shared_ptr<Base> Bubble::Copy() const {
    const auto copy = Twin();
    copy->lifeTime = CopyOf(lifeTime);
    copy->inBubble = CopyOf(inBubble);
    return copy;
}

std::shared_ptr<Base> Locked::Copy() const {
    const auto copy = Twin();
    // With 0, the copy counts as having no look chosen yet.
    copy->randomSkin = 0;
    return copy;
}

std::shared_ptr<Base> Tesla::Copy() const {
    const auto copy = Twin();
    copy->lifeTimer = CopyOf(lifeTimer);
    // The copy stays activated if the original was, but may be offered to continue once more.
    copy->wasIncrease = false;
    return copy;
}

} // namespace ModuleDatas
} // namespace qb
