/*
 * Reads and writes single fields of the label on a node. Every function goes through Get or Set,
 * which look the label up anew at each call, so nothing is kept between calls.
 */
#include "content/localization/universal_text.hpp"

namespace qb::UniversalText {
namespace {

Ref<Text> LabelOf(const Ref<Node>& target) { return target ? target->GetComponent<Text>() : nullptr; }

// The field is given as a pointer to member, so one template serves flags, sizes and the
// alignment.
template <class T>
T Get(const Ref<Node>& target, T Text::*field, T fallback = {}) {
    const Ref<Text> label = LabelOf(target);
    return label ? (*label).*field : fallback;
}

template <class T>
void Set(const Ref<Node>& target, T Text::*field, T value) {
    if (const Ref<Text> label = LabelOf(target)) (*label).*field = value;
}

} // namespace

bool GetAllowBestFit(const Ref<Node>& target) { return Get(target, &Text::bestFit); }

void SetAllowBestFit(const Ref<Node>& target, bool allow) { Set(target, &Text::bestFit, allow); }

float GetFontSize(const Ref<Node>& target) { return Get(target, &Text::fontSize); }

void SetFontSize(const Ref<Node>& target, float size) { Set(target, &Text::fontSize, size); }

float GetMaxAutoSize(const Ref<Node>& target) { return GetFontSize(target); }

void SetMaxAutoSize(const Ref<Node>& target, float size) {
    // Without best fit the font size is the size shown, and a maximum must not alter it.
    if (GetAllowBestFit(target)) SetFontSize(target, size);
}

float GetMinAutoSize(const Ref<Node>& target) { return Get(target, &Text::minFontSize); }

void SetMinAutoSize(const Ref<Node>& target, float size) { Set(target, &Text::minFontSize, size); }

// Left is passed because the default fallback would be whichever anchor has the value 0.
TextAnchor GetAligment(const Ref<Node>& target) { return Get(target, &Text::alignment, TextAnchor::Left); }

void SetAligment(const Ref<Node>& target, TextAnchor anchor) {
    // An anchor for which EnumName has no name is dropped, and the label keeps its own.
    if (!EnumName(anchor).empty()) Set(target, &Text::alignment, anchor);
}

} // namespace qb::UniversalText
