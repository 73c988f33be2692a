/*
 * Carries a Tesla from activation to its end. The activated flag and the life timer are in its
 * data, while the effect node is held here and marks it as working. AtAttach brings back the
 * effect and any countdown for an item that was already active.
 */
#include "mechanics/tesla/tesla_box.hpp"

#include "board/field/game_item.hpp"

namespace qb::GIBox {

void Tesla::AtAttach() {
    if (!Data().activated) return;
    CreateTelaEffect();
    // A timer that has run out gets no countdown; TeslaController takes an activated Tesla without
    // one as spent.
    if (!Data().lifeTimer->IsCompleted()) StartCountdown(Data().lifeTimer);
}

void Tesla::Activate() {
    if (Data().activated) return Log::Error("Tesla Already activated");
    Data().activated = true;
    CreateTelaEffect();
    StartTimer(Config().lifeTime);
    OnBlockInteractionChange();
    OnBlockActionChange();
}

void Tesla::StartTimer(float seconds) {
    Data().lifeTimer = std::make_shared<RefSkipableTimer>(seconds);
    StartCountdown(Data().lifeTimer);
    OnTimerActiveChange(true);
}

void Tesla::CreateTelaEffect() {
    m_Effect = Instantiate(m_EffectTemplate, Parent()->GetNode());
    Parent()->AddChild(m_Effect);
}

void Tesla::Kill() {
    // The activated flag stays set, so a killed Tesla cannot be activated again. A second call
    // finds no effect to destroy.
    if (const auto effect = std::exchange(m_Effect, nullptr)) effect->Destroy();
    StopCountdown();
}

SpeedUpSourceInfo Tesla::SpeedUpInfo() const {
    return {kTeslaSourceKey, Config().multiplier, RefDateTime(Data().lifeTimer->EndTime())};
}

bool Tesla::IsActionEnable() const { return !Parent()->HasBox(GIModuleType::Bubble); }

ModuleFilter Tesla::InteractionsFilter() const {
    return Data().activated ? ModuleFilter{FilterType::Black, {GIModuleType::Merge}} : ModuleFilter::Empty();
}

std::string Tesla::GetReasonForCase(GIModuleType type) const {
    return type == GIModuleType::Merge ? "item_activated" : "";
}

ModuleFilter Tesla::ActionsFilter() const {
    if (Data().activated) return {FilterType::White, {GIModuleType::Tesla}};
    return {FilterType::White, {GIModuleType::Sell, GIModuleType::Tesla}};
}

} // namespace qb::GIBox
