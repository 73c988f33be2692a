#pragma once

#include <string>
#include <string_view>

#include "drive/driver.hpp"

namespace qb {

/// What follows a command's name on its line, taken from left to right. A missing or malformed word throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return m_Rest.empty(); }
    /// Whether all that is left are this many numbers.
    bool AreNumbers(std::size_t count) const;

    std::string Word();
    /// All that is left, blanks included.
    std::string Rest();
    double Number();
    int Integer();
    /// A length of time, from none to ten years.
    double Seconds();
    Vec2 Pixel();

private:
    std::string_view m_Rest;
};

/// Declared at namespace scope, it adds a command to scripts. `run` gives the members of the answer, or nothing:
///     const Command kMerge("merge", [](Driver& game, Arguments& arguments) { ... });
class Command {
public:
    template <class Function>
    Command(std::string name, Function run) {
        Register(std::move(name), [run](Driver& game, Arguments& arguments) -> Value::Members {
            if constexpr (std::is_void_v<decltype(run(game, arguments))>) {
                run(game, arguments);
                return {};
            } else {
                return run(game, arguments);
            }
        });
    }

    /// Runs one line and gives the members of its answer. Throws when it fails.
    static Value::Members Run(Driver& game, std::string_view line);
    /// Blank lines and comments, which begin with "#", are no commands.
    static bool IsCommand(std::string_view line);

private:
    using Handler = std::function<Value::Members(Driver&, Arguments&)>;

    static std::map<std::string, Handler>& All();
    static void Register(std::string name, Handler handler) { All().emplace(std::move(name), std::move(handler)); }
};

} // namespace qb
