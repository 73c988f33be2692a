#pragma once

// What nearly every file of the game uses of the engine.

#include "engine/core/clock.hpp"
#include "engine/core/curve.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/run_state.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"

namespace qb {
using namespace engine;
}
