/*
 * Keeps one installed table of texts and answers look-ups by key. Text look-ups go through
 * `FindText`, which treats a missing table like a missing key, so texts can be asked for before
 * `Init`. `ActiveLanguage` and `Append` go straight to `Data` and need the table in place.
 */
#include "content/localization/localization.hpp"

#include "engine/core/unicode.hpp"
#include "framework/prelude.hpp"

namespace qb {
namespace {

RunState<std::optional<LocalizationContainer>> g_Data;

LocalizationContainer& Data() { return Require(*g_Data, "the table of texts"); }

// The key must be lower-case already. The pointer leads into the table itself and holds until
// `Init` replaces it.
const std::string* FindText(std::string_view key) {
    if (!Localization::Inited()) return nullptr;
    const auto found = Data().texts.find(std::string(key));
    return found == Data().texts.end() ? nullptr : &found->second;
}

} // namespace

std::string Localize(std::string_view key) { return LocalizeFast(ToLower(key)); }

std::optional<std::string> LocalizeIfAny(std::string_view key) {
    // Only a missing key gives nothing; a key whose text is empty passes this check and yields
    // "#EMPTY#".
    if (!FindText(ToLower(key))) return std::nullopt;
    return Localize(key);
}

std::string LocalizeFast(std::string_view key) {
    const std::string* found = FindText(key);
    if (!found) {
        Log::Info("No such key: {}", key);
        return std::string(key);
    }
    const std::string& text = *found;
    // A lone carriage return counts as an empty text.
    if (!text.empty() && text != "\r") return text;
    Log::Info("result Empty - {} key - {}", text, key);
    return "#EMPTY#";
}

std::string LocalizeDecimals(std::string number) {
    const std::string* mark = FindText("number/decimal_mark");
    if (!mark || mark->empty() || *mark == ".") return number;
    const auto point = number.find('.');
    // Only the first point is replaced, and the mark may be longer than one character.
    if (point != number.npos) number.replace(point, 1, *mark);
    return number;
}

std::string VLocalizeFormat(std::string_view key, fmt::format_args arguments) {
    const std::string text = Localize(key);
    try {
        // The format is known only at run time, so a mismatch with the arguments surfaces as an
        // exception here.
        return fmt::vformat(text, arguments);
    } catch (const fmt::format_error& error) {
        Log::Error("The text of {} cannot be filled in: {}", key, error.what());
        return text;
    }
}

bool Localization::Inited() { return g_Data->has_value(); }

const std::string& Localization::ActiveLanguage() { return Data().languageName; }

void Localization::Init(LocalizationContainer container) { *g_Data = std::move(container); }

void Localization::Append(LocalizationContainer container) { Data().Append(std::move(container)); }

} // namespace qb
