#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/application.hpp"

namespace qb {

/// What the command line asks of a run.
struct Options {
    /// Its data folder is empty unless one was named.
    Application::Setup setup;
    int width = 1280;
    int height = 720;
};

/// An option that one of the programs has beside the common ones. A name without dashes is a plain argument; one
/// without a `valueName` is a switch.
struct ExtraOption {
    std::string name;
    std::string valueName;
    std::string help;
    std::function<void(const std::string&)> take;
};

/// Reads --data-dir, --settings and --size into `options`. False when it has answered --help or --version and there
/// is nothing to run. Throws, with a message for the player, on a bad option or settings file.
bool ParseOptions(int argc, const char* const* argv, const std::string& description, Options& options,
                  const std::vector<ExtraOption>& extras = {});

} // namespace qb
