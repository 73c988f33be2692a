#pragma once

#include "engine/core/describe.hpp"

namespace qb {

/// Which board is being played. Each has its own items, reward queue and orders.
enum class PlayType { story, events, holiday };
DESCRIBE_ENUM(PlayType, story, events, holiday)

/// A controller that dresses or behaves by the play type. The events controller tells it when the scene is linked.
class IGameTypeListener {
public:
    virtual void SetGameType(PlayType playType) = 0;

protected:
    ~IGameTypeListener() = default;
};

} // namespace qb
