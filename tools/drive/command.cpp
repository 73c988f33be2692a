/*
 * Parses one script line and runs the command that it names. `Run` wraps the line in `Arguments`,
 * takes the first word as the name and hands the rest to the handler, which consumes it piece by
 * piece. Whatever the handler leaves untaken is an error.
 */
#include "drive/command.hpp"

#include "engine/core/parse.hpp"

namespace qb {
namespace {

// Below the largest 32-bit `int`, 2,147,483,647, so the cast in `Integer` cannot overflow.
constexpr double kLargestNumber = 1e9;
constexpr double kLongestTime = 10 * 366 * 86'400.0;

} // namespace

// Only a view is kept, so the text must outlive this object.
Arguments::Arguments(std::string_view text) : m_Rest(Trimmed(text)) {}

bool Arguments::AreNumbers(std::size_t count) const {
    return m_Rest.find_first_not_of("0123456789.- ") == m_Rest.npos && SplitTrimmed(m_Rest, ' ').size() == count;
}

std::string Arguments::Word() {
    if (IsEmpty()) throw Error("an argument is missing");
    const std::string word(m_Rest.substr(0, m_Rest.find_first_of(" \t")));
    m_Rest = Trimmed(m_Rest.substr(word.size()));
    return word;
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw Error("an argument is missing");
    return std::string(std::exchange(m_Rest, {}));
}

double Arguments::Number() {
    const double number = ParseReal(Word());
    // Written as a negation so that NaN, which fails the comparison, throws too.
    if (!(std::abs(number) <= kLargestNumber)) throw Error("{} is out of range", number);
    return number;
}

int Arguments::Integer() {
    const double number = Number();
    if (number != std::trunc(number)) throw Error("{} is not a whole number", number);
    return static_cast<int>(number);
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0 || seconds > kLongestTime) throw Error("{} seconds is out of range", seconds);
    return seconds;
}

Vec2 Arguments::Pixel() {
    const double x = Number();
    return Vec2(x, Number());
}

std::map<std::string, Command::Handler>& Command::All() {
    // Made at first use, since commands in other files register during static initialization, in
    // no set order between files.
    static std::map<std::string, Handler> commands;
    return commands;
}

Value::Members Command::Run(Driver& game, std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto command = All().find(name);
    if (command == All().end()) throw Error("there is no command \"{}\"", name);
    Value::Members answer = command->second(game, arguments);
    // Checked only after the handler has run: `restart 5 x` restarts the game and then throws.
    if (!arguments.IsEmpty()) throw Error("\"{}\" was left over after the command", arguments.Rest());
    return answer;
}

bool Command::IsCommand(std::string_view line) { return !Trimmed(line).empty() && !Trimmed(line).starts_with('#'); }

} // namespace qb
