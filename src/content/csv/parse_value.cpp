/*
 * Turns cell text into numbers, durations and list pieces. The number readers share ReadNumber,
 * which gives nothing unless the whole trimmed text is one finite number that fits the type;
 * ReadFraction first turns commas into dots. Int, Float and Double then fall back silently,
 * whereas Number throws on a number outside its type or range. SplitList, SplitWeight and Split
 * return views into the text they are given, so that text must outlive the pieces.
 */
#include "content/csv/parse_value.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "content/csv/csv_const.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/unicode.hpp"

namespace qb::ParseValue {
namespace {

using namespace CSVConst;

constexpr std::string_view kBlanks = " \t\n\v\f\r";
/// Just under the ten thousand years that a TimeSpan holds.
constexpr double kLongestDuration = 3e11;

std::string_view Trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    text = Trim(text, kBlanks);
    // std::from_chars takes a minus but no plus, so one plus is dropped; "+-5" keeps its plus and
    // stays unreadable.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // std::from_chars stops at the first character it cannot use and accepts "inf" and "nan",
    // hence the checks of the end and of finiteness.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Number>
std::optional<Number> ReadFraction(CellText text) {
    std::string digits = String(text);
    std::ranges::replace(digits, ',', '.');
    return ReadNumber<Number>(digits);
}

std::optional<int> SecondsInUnit(char unit) {
    switch (unit) {
        case 'd': return 24 * 60 * 60;
        case 'h': return 60 * 60;
        case 'm': return 60;
        case 's': return 1;
        default: return std::nullopt;
    }
}

} // namespace

int Int(CellText text, int defaultValue) { return ReadNumber<int>(text.value_or("")).value_or(defaultValue); }

float Float(CellText text, float defaultValue) { return ReadFraction<float>(text).value_or(defaultValue); }

double Double(CellText text, double defaultValue) { return ReadFraction<double>(text).value_or(defaultValue); }

bool Bool(CellText text, bool defaultValue) {
    if (!text || text->empty()) return defaultValue;
    return *text == "1" || ToUpper(*text) == "TRUE";
}

std::string String(CellText text) { return std::string(text.value_or("")); }

TimeSpan Time(CellText text, TimeSpan defaultValue) {
    if (!text || text->empty()) return defaultValue;
    double seconds = 0;
    std::string digits;
    for (const char character : *text) {
        if (character >= '0' && character <= '9') {
            digits += character;
            continue;
        }
        const auto unit = SecondsInUnit(character);
        // Any other character, even a blank, gives up the whole text: "1h 30m" gives the default.
        if (!unit) return defaultValue;
        const auto count = ReadNumber<int>(std::exchange(digits, {}));
        if (!count) throw Error("The duration \"{}\" has no readable number before '{}'", *text, character);
        // Summed as a double, since a large count of days times 86400 would overflow an int;
        // "1h30m" gives 3600 + 1800 = 5400.
        seconds += static_cast<double>(*count) * *unit;
    }
    if (seconds > kLongestDuration) throw Error("The duration \"{}\" is too long", *text);
    return TimeSpan::FromSeconds(seconds);
}

std::vector<std::string_view> SplitList(CellText text) {
    // An empty cell must return here, because Split would make one empty piece of it.
    if (!text || text->empty()) return {};
    return Split(Trim(*text, std::string{ARRAY_START, ARRAY_END}), ARRAY_SEPARATOR);
}

std::pair<std::string_view, float> SplitWeight(std::string_view piece) {
    const auto colon = piece.find(VALUE_SEPARATOR);
    const auto closingBrace = piece.find(CELL_PARAMS_END);
    const bool braced = piece.find(CELL_PARAMS_START) != piece.npos && closingBrace != piece.npos;
    // When the first colon stands before the closing brace, it counts as part of the parameters,
    // and the whole piece is the value with weight 0.
    if (colon == piece.npos || colon == 0 || (braced && closingBrace >= colon)) return {piece, 0.0f};
    return {piece.substr(0, colon), Float(piece.substr(colon + 1))};
}

std::string Required(CellText text) {
    if (!text) throw Error("The row ends before a cell that it must have");
    return std::string(*text);
}

template <SupportedTypes::SheetNumber T>
T Number(CellText text, Range range, T fallback) {
    if (!text || Trim(*text, kBlanks).empty()) return fallback;
    const std::optional<T> number = std::is_integral_v<T> ? ReadNumber<T>(*text) : ReadFraction<T>(text);
    if (!number) {
        // A word is no number, and gives the fallback; a number that the field cannot hold is a fault.
        std::string digits(Trim(*text, kBlanks));
        std::ranges::replace(digits, ',', '.');
        double any = 0;
        // Only the stopping place counts, not the error: "1e999" overflows a double yet is matched
        // to its end, so it throws, while "12abc" stops after 12 and gives the fallback. For an
        // int, "2,5" is matched whole as 2.5 and throws.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), any).ptr != digits.data() + digits.size()) {
            return fallback;
        }
        throw Error("\"{}\" is no {} number", *text, std::is_integral_v<T> ? "whole" : "finite");
    }
    if (!range.Holds(static_cast<double>(*number))) throw Error("{} is not {}", *text, range.Name());
    return *number;
}

// The template's body is visible only in this file, so another number type needs its own line here
// to link.
template int Number(CellText, Range, int);
template float Number(CellText, Range, float);
template double Number(CellText, Range, double);

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too, so the result is never empty: "a," gives "a"
    // and "".
    pieces.push_back(text);
    return pieces;
}

} // namespace qb::ParseValue
