#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// Keeps a node that outlives scenes from being doubled when its scene comes again: while one component holds a tag,
/// any other with that tag destroys its own node.
class UniqueComponent : public Component {
public:
    void SetTag(std::string tag);

private:
    void Awake() override { Claim(); }
    void OnDestroy() override { Release(); }

    void Claim();
    void Release();
    void Note(std::string_view message) const;

    std::string m_UniquenessTag;
    bool m_EnableLog = false;
    bool m_HoldsTag = false;

    DESCRIBE(UniqueComponent, (), m_UniquenessTag, m_EnableLog)
};

} // namespace qb
