#pragma once

// Compiled once for the whole build. Files still include what they use.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/curve.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/run_state.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"
