#pragma once

#include <concepts>
#include <functional>

#include "content/resources/text_asset.hpp"

namespace qb {

/// Another sheet of the same bundle, by its name after "QB Balance - ", for a reader that needs it. Throws where the
/// sheet is missing.
using SheetOf = std::function<std::string(std::string_view name)>;

/// Whether each row of a sheet has a key of its own, so that a row whose key repeats an earlier row's is a slip that
/// the reader names (`FirstRows`), or whether rows may repeat: the rows of a board, the candidates of a draw, the
/// ingredients of a recipe.
enum class SheetRows { Keyed, MayRepeat };

/// The readers of the balance sheets. Each feature registers the readers of its own sheets beside its code, by
/// defining a `Sheet` (below); the game reads a sheet with its reader, and the bundle check reads a served bundle's
/// copy with the same one before it takes the bundle, so that a sheet is read, checked and refused in one place.
namespace SheetReaders {

inline constexpr std::string_view kPrefix = "QB Balance - ";

/// Reads a sheet's text as the game does, and throws where the game could not.
using Read = std::function<void(std::string_view text, const SheetOf& sheetOf)>;

/// A sheet goes by its name after the prefix, or, without the prefix, by its file's whole name, as a room's "TasksCSV"
/// does. A name that ends in "*" also covers longer ones, such as a festival's or a holiday's board. Called as the
/// program starts, before `main`, in whatever order the files come; the list is complete once `main` runs.
void Add(std::string_view name, Read read, SheetRows rows = SheetRows::Keyed);
/// The reader of a sheet by its name after the prefix: the one of that very name, or else the longest that covers it;
/// null for a sheet that is read as plain CSV.
const Read* Find(std::string_view name);
/// Every name registered, in no particular order.
std::vector<std::string_view> Names();
/// Whether the rows of the sheet registered under this name each have a key of their own.
bool Keyed(std::string_view name);

} // namespace SheetReaders

/// A parser that needs no other sheet.
template <class Parse>
auto OnItsOwn(Parse parse) {
    return [parse](std::string_view text, const SheetOf&) { return parse(text); };
}

/// A sheet that a feature reads into what `Parse` gives. Defined at namespace scope in the feature's own .cpp, it
/// registers its reader as the program starts; every file of the game is linked whole, so no registration is lost.
template <class Parsed>
class Sheet {
public:
    using Parse = std::function<Parsed(std::string_view text, const SheetOf& sheetOf)>;

    Sheet(std::string_view name, Parse parse, SheetRows rows = SheetRows::Keyed)
        : m_Name(name), m_Parse(std::move(parse)) {
        SheetReaders::Add(
            name, [parse = m_Parse](std::string_view text, const SheetOf& sheetOf) { parse(text, sheetOf); }, rows);
    }
    /// For a reader that touches what the game keeps for the run: the bundle check reads a served copy with `check`,
    /// which reads all that the sheet gives without it.
    template <std::invocable<std::string_view, const SheetOf&> Check>
    Sheet(std::string_view name, Parse parse, Check check, SheetRows rows = SheetRows::Keyed)
        : m_Name(name), m_Parse(std::move(parse)) {
        SheetReaders::Add(
            name, [check](std::string_view text, const SheetOf& sheetOf) { check(text, sheetOf); }, rows);
    }

    /// "QB Balance - Levels"; of a name that covers longer ones, the part before the "*".
    std::string FileName() const {
        return fmt::format("{}{}", SheetReaders::kPrefix, m_Name.substr(0, m_Name.find('*')));
    }
    /// What the text gives, null without a text; a fault is thrown with the sheet's name in front.
    auto Read(const std::shared_ptr<TextAsset>& text, const SheetOf& sheetOf) const {
        return ParseSheet(text, [&](std::string_view whole) { return m_Parse(whole, sheetOf); });
    }

private:
    std::string_view m_Name;
    Parse m_Parse;
};

} // namespace qb
