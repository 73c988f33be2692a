#pragma once

#include "engine/storage/bundle.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// Receives the open bundle, or null when it could not be had.
using BundleComplete = Callback<std::shared_ptr<Bundle>>;

/// Receives a fraction, the name of the bundle or step, and a length with its unit.
using BundleProgress = Callback<float, std::string, float, std::string>;

/// Reports a request's progress as that of a named step.
inline Callback<float> StepProgress(BundleProgress onProgress, std::string step, std::string unit) {
    return {kNoOwner, [=](float progress) { onProgress(progress, step, 1, unit); }};
}

} // namespace qb
