/*
 * Small components that lay out or resize their node, either at once or in a routine that waits
 * one frame.
 */
#include "ui/widgets/layout_helpers.hpp"

#include "engine/ui/layout.hpp"

namespace qb {

REGISTER(LayoutValidator);
REGISTER(ForceLayoutRebuilder);
REGISTER(RichDropdownValidator);
REGISTER(SafeAreaChecker);

Routine LayoutValidator::MarkLater() {
    co_await NextFrame{};
    MarkLayoutForRebuild();
}

void ForceLayoutRebuilder::ForceRebuild() { RebuildLayoutNow(GetNode()); }

void RichDropdownValidator::OnEnable() {
    if (validateOnEnable) Validate();
}

Routine RichDropdownValidator::CopySizeLater() {
    co_await NextFrame{};
    // The size is read only after the wait; if no child has that name, the node keeps its own
    // size.
    if (const Ref<Node> original = dropdownRoot->Find(originalName)) GetNode().SetSize(original->Size());
}

} // namespace qb
