/*
 * Compares captions and wires an operator to its single block.
 */
#include "mechanics/actions/module_action_operator.hpp"

#include "content/localization/localization.hpp"

namespace qb {

// Compares every key with the first. An empty list matches, as the lambda, and with it front(), is
// never run.
bool ModuleActionChecker::IsMatch(const std::vector<Ref<IModuleActionLabel>>& labels) {
    return std::ranges::all_of(
        labels, [&](const auto& label) { return label->GetKeyLabel() == labels.front()->GetKeyLabel(); });
}

void ModuleActionOperatorSimple::Awake() {
    block->GetButton()->OnClick.Subscribe(this, &ModuleActionOperatorSimple::AtButtonClick);
    Init();
}

void ModuleActionOperatorSimple::SetIsGeneralField(bool isGeneral) {
    if (!block) return Log::Error("Forgot to throw a link on Block");
    block->SetIsGeneralField(isGeneral);
}

// Also undoes any earlier SetInteractable(false), so Refresh starts from a pressable button.
void ModuleActionOperatorSimple::ResetBlock() {
    block->SetMainLabelText(Localize(GetKeyLabel()));
    SetInteractable(true);
}

} // namespace qb
