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

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
