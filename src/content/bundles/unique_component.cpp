/*
 * Lets one component at a time hold a tag in a shared set. Awake and SetTag claim, OnDestroy and
 * SetTag release, and m_HoldsTag records whether the entry in the set is this component's own.
 */
#include "content/bundles/unique_component.hpp"

#include <set>

namespace qb {
namespace {

RunState<std::set<std::string>> g_UniquenessTags;

} // namespace

REGISTER(UniqueComponent);

void UniqueComponent::SetTag(std::string tag) {
    // Must come before the new tag is stored, since Release erases whatever m_UniquenessTag names.
    Release();
    m_UniquenessTag = std::move(tag);
    Claim();
    Note("Set tag " + m_UniquenessTag);
}

void UniqueComponent::Claim() {
    m_HoldsTag = g_UniquenessTags->insert(m_UniquenessTag).second;
    Note(m_HoldsTag ? "Add tag " + m_UniquenessTag : "Destroyed");
    if (m_HoldsTag) return;
    // Switched off first, so that no search finds the double before the frame ends.
    SetActive(false);
    GetNode().Destroy();
}

void UniqueComponent::Release() {
    // A double that failed to claim must not erase the holder's tag; clearing the flag also makes
    // a second call harmless.
    if (!std::exchange(m_HoldsTag, false)) return;
    g_UniquenessTags->erase(m_UniquenessTag);
    Note("Remove tag " + m_UniquenessTag);
}

void UniqueComponent::Note(std::string_view message) const {
    if (m_EnableLog) Log::Info("Uniqie component: {}", message);
}

} // namespace qb
