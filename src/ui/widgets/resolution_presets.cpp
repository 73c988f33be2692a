/*
 * Copies values between interface elements and their presets, with one `Apply` and `Write` pair
 * for each kind of element. `PresetAdapter` finds the preset of a shape and hands it to `Apply`;
 * to record one, it finds or appends a preset and has `Write` fill it from the element. Layout
 * groups are the special case: their direction lies in the component's class, so changing it means
 * replacing the component, which a routine finishes later.
 */
#include "ui/widgets/resolution_presets.hpp"

#include "content/localization/universal_text.hpp"
#include "engine/ui/image.hpp"

namespace qb {
namespace {

/// From a preset to a group, or back.
void CopyGroupSettings(const auto& from, auto& to) {
    // Works both ways because the group and the preset name these fields alike. The direction is
    // not copied, so callers must see to it that the group is of the right class.
    to.padding = from.padding;
    to.spacing = from.spacing;
    to.childAlignment = from.childAlignment;
    to.childControlHeight = from.childControlHeight;
    to.childControlWidth = from.childControlWidth;
    to.childForceExpandHeight = from.childForceExpandHeight;
    to.childForceExpandWidth = from.childForceExpandWidth;
}

void AdaptateGroup(LinearLayoutGroup& group, const LayoutResolutionPreset& preset) {
    CopyGroupSettings(preset, group);
    MarkLayoutForRebuild();
}

// A null group also gives false, so a node without a group counts as vertical.
bool IsHorizontal(const Ref<LinearLayoutGroup>& group) { return static_cast<bool>(group.As<HorizontalLayoutGroup>()); }

} // namespace

REGISTER(RectTransformResolutionAdapter);
REGISTER(TransformResolutionAdapter);
REGISTER(TextResolutionAdapter);
REGISTER(ImageResoulutionAdapter);
REGISTER(LayoutGroupResolutionAdapter);

void RectTransformResolutionAdapter::OverridePresets(std::vector<RTResolutionPreset> newPresets) {
    // The old list is dropped whole. If the new one has nothing for the present shape, the element
    // keeps the values it has now.
    presets = std::move(newPresets);
    Adaptate(ResolutionAdapterMaster::Resolution());
}

void RectTransformResolutionAdapter::Apply(const RTResolutionPreset& preset) {
    Node& node = GetNode();
    node.SetPivot(preset.pivot);
    node.SetSizeDelta(preset.sizeDelta);
    node.SetAnchoredPosition(preset.anchPosition);
    node.SetAnchors(preset.anchMin, preset.anchMax);
}

void RectTransformResolutionAdapter::Write(RTResolutionPreset& preset) const {
    const Node& node = GetNode();
    preset.pivot = node.Pivot();
    preset.sizeDelta = node.SizeDelta();
    preset.anchPosition = node.AnchoredPosition();
    preset.anchMin = node.AnchorMin();
    preset.anchMax = node.AnchorMax();
}

void TransformResolutionAdapter::Apply(const TransResolutionPreset& preset) {
    // The flags limit only what is applied; `Write` records both values whatever they say.
    if (usePosition) GetNode().SetLocalPosition(preset.localPosition);
    if (useScale) GetNode().SetLocalScale(preset.localScale);
}

void TransformResolutionAdapter::Write(TransResolutionPreset& preset) const {
    preset.localPosition = GetNode().LocalPosition();
    preset.localScale = GetNode().LocalScale();
}

// Goes through `UniversalText` with the node alone, so nothing here depends on which text
// component the node carries. `Write` reads back the same five values.
void TextResolutionAdapter::Apply(const TextResolutionPreset& preset) {
    UniversalText::SetAllowBestFit(GetNode(), preset.resizeTextForBestFit);
    UniversalText::SetFontSize(GetNode(), preset.fontSize);
    UniversalText::SetMaxAutoSize(GetNode(), preset.resizeTextMaxSize);
    UniversalText::SetMinAutoSize(GetNode(), preset.resizeTextMinSize);
    UniversalText::SetAligment(GetNode(), preset.alignment);
}

void TextResolutionAdapter::Write(TextResolutionPreset& preset) const {
    preset.resizeTextForBestFit = UniversalText::GetAllowBestFit(GetNode());
    preset.fontSize = UniversalText::GetFontSize(GetNode());
    preset.resizeTextMaxSize = UniversalText::GetMaxAutoSize(GetNode());
    preset.resizeTextMinSize = UniversalText::GetMinAutoSize(GetNode());
    preset.alignment = UniversalText::GetAligment(GetNode());
}

void ImageResoulutionAdapter::Apply(const ImageResolutionPreset& preset) {
    Image& image = *GetComponent<Image>();
    // The preset holds the inverse of the image's scale: 2 gives a `spriteScale` of 0.5. Zero or
    // less leaves the scale alone, which also avoids dividing by zero.
    if (preset.pixelsPerUnitMul > 0) image.spriteScale = 1 / preset.pixelsPerUnitMul;
    if (!preset.overrideSprite.empty()) image.sprite = Resources().Load<Sprite>(preset.overrideSprite);
}

void ImageResoulutionAdapter::Write(ImageResolutionPreset& preset) const {
    // Inverts the scale back, so a scale of 0.5 is recorded as 2. The sprite is not recorded: an
    // existing preset keeps its `overrideSprite`, and a new one has it empty.
    preset.pixelsPerUnitMul = 1 / GetComponent<Image>()->spriteScale;
}

void LayoutGroupResolutionAdapter::Apply(const LayoutResolutionPreset& preset) {
    const Ref<LinearLayoutGroup> group = GetComponent<LinearLayoutGroup>();
    // With no group on the node, a vertical preset matches and gets its group added at once below,
    // while a horizontal one takes the routine, which copes with a null group.
    if (IsHorizontal(group) != preset.isHorisontasl) {
        StartRoutine(CRT_ReplaceGroup(group, preset));
    } else {
        AdaptateGroup(*(group ? group : AddCorrectGroup(preset)), preset);
    }
}

void LayoutGroupResolutionAdapter::Write(LayoutResolutionPreset& preset) const {
    const Ref<LinearLayoutGroup> group = GetComponent<LinearLayoutGroup>();
    preset.isHorisontasl = IsHorizontal(group);
    // Without a group only the direction is written, as false; the other settings stay as the
    // preset had them.
    if (group) CopyGroupSettings(*group, preset);
}

// Takes the preset by value because the routine outlives the call: a reference into `presets`
// could dangle if the list were replaced during the wait.
Routine LayoutGroupResolutionAdapter::CRT_ReplaceGroup(Ref<LinearLayoutGroup> old, LayoutResolutionPreset preset) {
    if (old) old->Remove();
    // The new group is added only after this wait, so until then the node does not have its new
    // layout.
    co_await EndOfFrame{};
    AdaptateGroup(*AddCorrectGroup(preset), preset);
}

Ref<LinearLayoutGroup> LayoutGroupResolutionAdapter::AddCorrectGroup(const LayoutResolutionPreset& preset) {
    if (preset.isHorisontasl) return GetNode().AddComponent<HorizontalLayoutGroup>();
    return GetNode().AddComponent<VerticalLayoutGroup>();
}

} // namespace qb
