#pragma once

#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

/// The size and alignment of whatever label a node has. For a node without one, or no node, the getters give neutral
/// values and the setters do nothing.
namespace qb::UniversalText {

bool GetAllowBestFit(const Ref<Node>& target);
void SetAllowBestFit(const Ref<Node>& target, bool allow);

float GetFontSize(const Ref<Node>& target);
void SetFontSize(const Ref<Node>& target, float size);

/// A best-fit label shrinks from its font size, so that is its maximum. Other labels ignore a new maximum.
float GetMaxAutoSize(const Ref<Node>& target);
void SetMaxAutoSize(const Ref<Node>& target, float size);
float GetMinAutoSize(const Ref<Node>& target);
void SetMinAutoSize(const Ref<Node>& target, float size);

TextAnchor GetAligment(const Ref<Node>& target);
void SetAligment(const Ref<Node>& target, TextAnchor anchor);

} // namespace qb::UniversalText
