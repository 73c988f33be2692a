/*
 * Converts item keys to and from text and sorts them.
 */
#include "board/model/gi_key.hpp"

#include <charconv>

#include "content/localization/localization.hpp"
#include "engine/core/unicode.hpp"

namespace qb {

// "Coin12" splits after the "n" into the chain "Coin" and level 12. "Coin" keeps the preset level
// 1, and "12" or an empty text throws.
GIKey GIKey::Parse(std::string_view text) {
    const std::size_t lastOfChain = text.find_last_not_of("0123456789");
    if (lastOfChain == text.npos) throw Error("\"{}\" does not name an item's chain", text);

    GIKey key{1, std::string(text.substr(0, lastOfChain + 1))};
    const std::string_view digits = text.substr(lastOfChain + 1);
    // Only digits get here, so the one way to fail is a number too large for an int.
    if (!digits.empty() && std::from_chars(digits.begin(), digits.end(), key.id).ec != std::errc{}) {
        throw Error("the level of the item \"{}\" is too high", text);
    }
    return key;
}

std::string GIKey::ToString() const { return fmt::format("{}{}", collection, id); }

std::string GIKey::LocalizedName() const { return Localize("item/" + ToString()); }

std::strong_ordering GIKey::operator<=>(const GIKey& other) const {
    if (collection == other.collection) return id <=> other.id;
    // Capitals have lower codes than small letters, so the swapped operands in the tie-break put
    // "coin" before "Coin". The result is equal only for identical names, which agrees with
    // operator==.
    const auto byLetters = ToLower(collection) <=> ToLower(other.collection);
    // Between names that differ only in case, the small letter comes first.
    return std::is_neq(byLetters) ? byLetters : other.collection <=> collection;
}

} // namespace qb
