#pragma once

#include <map>

#include "framework/prelude.hpp"

namespace qb {

/// Content that is read once in a run. What is missing is null, and is not looked for again.
template <class Key, class Config>
class ContentCache {
public:
    std::shared_ptr<Config> Get(const Key& key, auto read) {
        if (!m_Configs->contains(key)) m_Configs->emplace(key, read(key));
        return m_Configs->at(key);
    }

private:
    RunState<std::map<Key, std::shared_ptr<Config>>> m_Configs;
};

} // namespace qb
