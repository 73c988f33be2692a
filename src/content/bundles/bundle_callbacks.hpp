#pragma once

#include "engine/storage/bundle.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// Receives the open bundle, or null when it could not be had.
using BundleComplete = Callback<std::shared_ptr<Bundle>>;

/// Receives a fraction and the name of the bundle or step.
using BundleProgress = Callback<float, std::string>;

/// Reports a request's progress as that of a named step.
inline Callback<float> StepProgress(BundleProgress onProgress, std::string step) {
    return {kNoOwner, [=](float progress) { onProgress(progress, step); }};
}

} // namespace qb
