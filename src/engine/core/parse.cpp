/*
 * Reads numbers, flags, lists and vectors strictly from text. The number readers share
 * ParseNumber, and the list readers go through SplitTrimmed, whose pieces are views into the
 * caller's text and must not outlive it.
 */
#include "engine/core/parse.hpp"

#include <charconv>

#include "engine/core/errors.hpp"

namespace engine {
namespace {

template <class Number>
Number ParseNumber(std::string_view text, std::string_view kind) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Reading stops at the first character that does not fit, so "12px" yields 12 with the end not
    // reached and is refused. Empty text and overflow set the error code instead.
    if (result.ec != std::errc{} || result.ptr != end) throw Error("\"{}\" is not {}", text, kind);
    return number;
}

} // namespace

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> SplitTrimmed(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // The last piece has no separator after it; capping the end at the size makes the next
        // start size + 1, which ends the loop. Uncapped, it would wrap round to 0 and never
        // finish.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (const auto piece = Trimmed(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

bool ParseBool(std::string_view text) {
    if (text != "true" && text != "false") throw Error("\"{}\" is neither true nor false", text);
    return text == "true";
}

std::int64_t ParseInteger(std::string_view text) { return ParseNumber<std::int64_t>(text, "a whole number"); }

double ParseReal(std::string_view text) { return ParseNumber<double>(text, "a number"); }

std::vector<float> ParseFloats(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : SplitTrimmed(text, ' ')) numbers.push_back(ParseNumber<float>(word, "a number"));
    return numbers;
}

Vec2 ParseVec2(std::string_view text) {
    const std::vector<float> numbers = ParseFloats(text);
    if (numbers.empty() || numbers.size() > 2) throw Error("\"{}\" is not a vector", text);
    // With a single number, front and back are the same element: "2" gives (2, 2).
    return {numbers.front(), numbers.back()};
}

} // namespace engine
