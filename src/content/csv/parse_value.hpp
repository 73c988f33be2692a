#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "content/csv/number_range.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/describe.hpp"
#include "framework/prelude.hpp"

namespace qb {

class ScriptedCell;

/// Values with their weights, in the order written: [a:2,b:0.5]
template <class T>
using WeightList = std::vector<std::pair<T, float>>;

namespace SupportedTypes {

template <class T, class... Types>
constexpr bool kIsOneOf = (std::is_same_v<T, Types> || ...);
template <class T>
constexpr bool kIsSingle = kIsOneOf<T, int, float, double, bool, std::string, TimeSpan, ScriptedCell>;
template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = kIsSingle<T>;
template <class T>
constexpr bool kIsWeightList = false;
template <class T>
constexpr bool kIsWeightList<WeightList<T>> = kIsSingle<T>;

template <class T>
concept IsTypeSupported = std::is_enum_v<T> || kIsSingle<T> || kIsList<T> || kIsWeightList<T>;

/// A number that a sheet gives, which is read with its range (`ParseValue::Number`).
template <class T>
concept SheetNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

} // namespace SupportedTypes

/// Turns the text of a cell into a value. Text that is absent, empty or unreadable gives the default.
namespace ParseValue {

using CellText = std::optional<std::string_view>;

/// Any supported type: `Auto<int>(text, 5)`, `Auto<std::vector<float>>(text)`, `Auto<WeightList<std::string>>(text)`.
/// An enumeration is read by member name. Enumerations and scripted cells throw on an absent text.
template <class T>
T Auto(CellText text, const T& defaultValue = {});

/// Decimal numbers, with optional blanks around. Both "2.5" and "2,5" are two and a half on every device.
int Int(CellText text, int defaultValue = 0);
float Float(CellText text, float defaultValue = 0);
double Double(CellText text, double defaultValue = 0);
/// "TRUE" in any case and "1" are true; any other text is false whatever the default.
bool Bool(CellText text, bool defaultValue = false);
/// The text as written; empty when absent.
std::string String(CellText text);
/// "1d2h30m15s". Digits without a unit count for nothing; a unit without digits and an overflow throw.
TimeSpan Time(CellText text, TimeSpan defaultValue = {});

/// The pieces of "[a,b]" or "a,b", untrimmed; and the value and weight of one piece "a:2" (0 when it has none).
std::vector<std::string_view> SplitList(CellText text);
std::pair<std::string_view, float> SplitWeight(std::string_view piece);

/// Lists in which an unreadable element becomes `elementDefault`.
template <class T>
std::vector<T> GenericList(CellText text, const T& elementDefault = {}) {
    std::vector<T> list;
    for (const std::string_view piece : SplitList(text)) list.push_back(Auto<T>(piece, elementDefault));
    return list;
}

template <class T>
WeightList<T> GenericWeightList(CellText text, const T& elementDefault = {}) {
    WeightList<T> list;
    for (const std::string_view piece : SplitList(text)) {
        const auto [value, weight] = SplitWeight(piece);
        list.emplace_back(Auto<T>(value, elementDefault), weight);
    }
    return list;
}

/// The text of a cell that must be present.
std::string Required(CellText text);

/// A number of a sheet: the fallback for an absent or empty text and for a word, else the text read as a `T` ("2,5" as
/// 2.5), which must be finite, within `T` and within its range: "NaN", "1e308" or "-500" for a count throws, naming the
/// text and what it should be.
template <SupportedTypes::SheetNumber T>
T Number(CellText text, Range range, T fallback);

template <class T>
T Auto(CellText text, const T& defaultValue) {
    static_assert(SupportedTypes::IsTypeSupported<T>, "A cell cannot hold this type: read its parts one by one.");
    if constexpr (std::is_enum_v<T>) {
        return EnumFromName<T>(Required(text)).value_or(defaultValue);
    } else if constexpr (std::is_same_v<T, int>) {
        return Int(text, defaultValue);
    } else if constexpr (std::is_same_v<T, float>) {
        return Float(text, defaultValue);
    } else if constexpr (std::is_same_v<T, double>) {
        return Double(text, defaultValue);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Bool(text, defaultValue);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return String(text);
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        return Time(text, defaultValue);
    } else if constexpr (std::is_same_v<T, ScriptedCell>) {
        return T(Required(text));
    } else if constexpr (SupportedTypes::kIsWeightList<T>) {
        return GenericWeightList<typename T::value_type::first_type>(text);
    } else {
        return GenericList<typename T::value_type>(text);
    }
}

/// Splits at every separator and keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

} // namespace ParseValue
} // namespace qb
