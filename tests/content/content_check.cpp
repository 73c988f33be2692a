/*
 * Runs its content checks from the constructor of ContentCheck: each compares the content with
 * what the game would look up, and Expect adds a line to m_Faults where they differ. Text keys
 * come first, because templates, balance sheets and sources look them up in m_TextKeys; the
 * balance checks then fill m_Items and m_Owned for those that follow. Open turns an exception from
 * a bundle's sheet into a fault, so one broken sheet does not stop the rest. File turns a piece of
 * text back into a line number. The check of written levels runs last, since it goes through the
 * places that ExpectItem has gathered by then.
 */
#include "content/content_check.hpp"

#include <regex>

#include "content/csv/csv_master.hpp"
#include "content/localization/localized_text.hpp"
#include "engine/core/unicode.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/pointer_events.hpp"
#include "meta/rooms/select_room_big_config.hpp"
#include "ui/widgets/button_decorations.hpp"

namespace qb {
namespace {

/// An item's own name, "item/Coin2", which a reward's card shows above its level.
bool IsItemName(std::string_view key) { return key.starts_with("item/") && key.find('/', 5) == std::string_view::npos; }

/// A name that says how many, which one item of level 2 is not.
bool StartsWithACount(std::string_view text) {
    // The space after each word keeps longer words out: "Two coins" counts, "Twofold" does not.
    for (const std::string_view count : {"Two ", "Three ", "Pair ", "Два ", "Две ", "Три ", "Пара "}) {
        if (text.starts_with(count)) return true;
    }
    return false;
}

constexpr const char* kMainTexts = "QB Balance - Localization";
constexpr const char* kLanguages[] = {"EN", "RU"};

// The result is a set, so order and repeats do not matter: "{0} of {1}" and "{1}: {0}, {0}" both
// give {0} and {1}. The pattern takes one digit only.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{\d\})");
    if (text.find('{') == text.npos) return {};
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

// Each pair of tags has two "<" and one "</": "<b>Hi</b>" gives 2 == 2 * 1, while "<b>Hi" gives 1
// against 0. A "<" that is still among the shown characters was not taken for a tag by the parser,
// which is a fault too.
bool HasSoundMarkup(const std::string& text) {
    const auto shown = ParseRichText(text, {});
    const auto tags = std::ranges::count(text, '<');
    int closing = 0;
    for (auto at = text.find("</"); at != text.npos; at = text.find("</", at + 1)) ++closing;
    return tags == 2 * closing && std::ranges::count(shown, U'<', &StyledCharacter::code) == 0;
}

/// The text of a line, counted from 1.
std::string_view LineOf(std::string_view text, std::size_t line) {
    // The view points into the given text, which must outlive it. A line past the end gives an
    // empty view.
    for (const auto row : std::views::split(text, '\n')) {
        if (--line == 0) return {row.begin(), row.end()};
    }
    return {};
}

/// "settings/title". The paths of nodes and assets have capitals.
bool LooksLikeTextKey(std::string_view value) {
    // Something besides digits and slashes is required, so "1/2" is no key. One capital is enough
    // to rule a value out, as in "Sounds/Click".
    return value.find('/') != value.npos && value.find_first_not_of("0123456789/") != value.npos &&
           value.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_/") == value.npos;
}

} // namespace

ContentCheck::ContentCheck(const ContentOverlay& content) : m_Content(content) {
    // Read without Open, so a missing main text table throws out of the constructor instead of
    // becoming a fault.
    ReadTexts({kMainTexts, Resources().Read(kMainTexts).value()});
    Open("common", "Localization(Common)", [this](const File& sheet) { ReadTexts(sheet); });
    for (const std::string& name : Resources().NamesWithExtension(".xml")) CheckTemplate(name);
    CheckBalance();
    CheckNoNegativeNumbers();
    CheckFeatureWords();
    CheckEvents();
    CheckSources();
    CheckLessons();
    // The file is opened only to give the fault a place; the number of rooms comes from the parsed
    // config in the same bundle. Rooms are checked in rising order, since m_Owned grows with the
    // rewards of those before.
    Open("common", "SelectRoomBigConfig", [this](const File& file) {
        const int rooms = BundleOf("common").Load<SelectRoomBigConfig>("SelectRoomBigConfig")->RoomsCount();
        const auto fallback = Resources().Load<SelectRoomBigConfig>("Configs/SelectRoom/SelectRoomBigConfig");
        Expect(fallback && fallback->RoomsCount() == rooms, file.Line(1),
               "the packaged copy has another number of rooms");
        for (int room = 0; room < rooms; ++room) CheckRoom(room);
    });
    CheckHolidayRooms();
    CheckSaleItems();
    CheckLevelsAreWritten();
}

ContentCheck::Place ContentCheck::File::At(std::string_view part) const {
    const std::string lines = '\n' + text;
    const std::size_t at = lines.find(part);
    return at == lines.npos ? name : Line(std::count(lines.begin(), lines.begin() + at + 1, '\n'));
}

namespace {

/// Where a table's title row begins: its name, then its script or the next cell.
std::size_t TitleAt(const std::string& lines, std::string_view table) {
    // The character after the name must match as well, so "Daily" does not find a table called
    // "DailyTasks". The offset is that of the line break before the title, which is why callers
    // put one in front of the text.
    for (const char after : {',', '{'}) {
        const std::size_t at = lines.find(fmt::format("\n{}{}", table, after));
        if (at != lines.npos) return at;
    }
    return lines.npos;
}

} // namespace

ContentCheck::Place ContentCheck::File::InTable(std::string_view table, std::string_view part) const {
    const std::string lines = '\n' + text;
    const std::size_t title = TitleAt(lines, table);
    if (title == lines.npos) return name;
    // The search starts at the title, so the same text in an earlier table is not taken.
    const std::size_t found = lines.find(part, title);
    const std::size_t at = found == lines.npos ? title : found;
    return Line(std::count(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(at) + 1, '\n'));
}

ContentCheck::Place ContentCheck::File::DataRow(const CSVTable& table, std::size_t row) const {
    const std::string lines = '\n' + text;
    const std::size_t title = TitleAt(lines, table.Name());
    if (title == lines.npos) return name;
    const auto titleLine = std::count(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(title) + 1, '\n');
    const TableLayout& layout = table.HeaderInfo();
    return Line(static_cast<std::size_t>(titleLine + layout.startRow - layout.titleRow) + row);
}

// The same fault at the same place is kept once, however many checks meet it. Callers use the
// result to skip steps that need the condition to hold.
bool ContentCheck::Expect(bool holds, const Place& place, std::string_view fault) {
    if (holds) return true;
    const std::string line = fmt::format("{}: {}", place, fault);
    if (std::ranges::count(m_Faults, line) == 0) m_Faults.push_back(line);
    return false;
}

std::string ContentCheck::SourceOf(std::string_view resource) {
    return FileSystem::Read(fmt::format("{}/assets/resources/{}.xml", SOURCE_DIR, resource)).value();
}

void ContentCheck::ExpectItem(const GIKey& key, const Place& place) {
    Expect(m_Items.GetConfig(key) != nullptr, place, "unknown item " + key.ToString());
    // Recorded whether or not the item exists. The place is kept as text, and
    // CheckLevelsAreWritten takes it apart again.
    if (key.id == 1) m_FirstLevels.emplace(place, key.collection);
}

void ContentCheck::CheckLevelsAreWritten() {
    for (const auto& [place, chain] : m_FirstLevels) {
        const std::size_t colon = place.rfind(':');
        const std::string path = place.substr(0, colon);
        const std::size_t slash = path.find('/');
        // A place without a line, or in the resources, whose templates name items by their keys in full.
        if (colon == place.npos || slash == path.npos || !m_Bundles.contains(path.substr(0, slash))) continue;
        const std::string text = BundleOf(path.substr(0, slash)).Read(path.substr(slash + 1)).value_or("");
        const std::size_t line = std::stoul(place.substr(colon + 1));
        bool written = false, bare = false;
        for (std::string_view cell : SplitTrimmed(LineOf(text, line), ',')) {
            // A list, "[Tea1:85", and a cell's script, "Tea1{#Locked}", around the key.
            cell.remove_prefix(std::min(cell.find_first_not_of("\"["), cell.size()));
            // After the prefix is removed, "[Tea1:85" ends at the colon and gives "Tea1". A cell
            // with none of these characters is taken whole.
            const std::string_view key = cell.substr(0, cell.find_first_of("{:]\""));
            written |= key == chain + '1';
            bare |= key == chain;
        }
        // A bare chain name is a fault only if no cell of the line has the key in full: "Tea"
        // beside "Tea1" passes, "Tea" alone does not.
        Expect(written || !bare, place, fmt::format("the item {} has no level: {}1 is its first", chain, chain));
    }
}

void ContentCheck::ExpectText(const std::string& key, const Place& place) {
    // ReadTexts stores its keys in lower case as well, so "item/Coin2" finds "item/coin2".
    Expect(m_TextKeys.contains(ToLower(key)), place, "no text " + ToLower(key));
}

void ContentCheck::ExpectAsset(const AssetSource& source, const std::string& name, const Place& place) {
    Expect(source.Read(name).has_value(), place, "no asset " + name);
}

Bundle& ContentCheck::BundleOf(const std::string& name) {
    // A bundle is opened at its first use and kept. If opening fails the slot stays empty, and the
    // next call tries again.
    auto& bundle = m_Bundles[name];
    if (!bundle) bundle = Bundle::FromFile(m_Content.BundlesFolder() / "Android" / name);
    return Require(bundle, "the bundle " + name);
}

void ContentCheck::Open(const std::string& bundle, const std::string& name,
                        const std::function<void(const File&)>& check) {
    // CheckLevelsAreWritten relies on this form: it takes what stands before the first slash as
    // the bundle.
    const std::string path = bundle + '/' + name;
    try {
        check({path, Require(BundleOf(bundle).Read(name), "the file")});
    } catch (const std::exception& error) {
        // An exception ends this check midway and is reported without a line; faults found before
        // it stay.
        Expect(false, path, error.what());
    }
}

void ContentCheck::ReadTexts(const File& sheet) {
    for (const TableRow& row : CSVMaster::ParseCSV(sheet.text, TableLayout::WithColumnNames()).Rows()) {
        const auto key = row.GetValue<std::string>("Key");
        // The comma ends the key, so "item/Coin1" does not land on the row of "item/Coin10".
        const Place place = sheet.At('\n' + key + ',');
        // Both text sheets fill the same set, so a key repeated across them, or in other capitals,
        // is a fault too.
        Expect(m_TextKeys.insert(ToLower(key)).second, place, key + " is already the key of another text");
        for (const char* language : kLanguages) {
            const auto text = row.GetValue<std::string>(language);
            Expect(!text.empty(), place, fmt::format("{} has no {} text", key, language));
            Expect(HasSoundMarkup(text), place, key + " has an unknown or unpaired tag");
            Expect(Placeholders(text) == Placeholders(row.GetValue<std::string>(kLanguages[0])), place,
                   key + " has other placeholders in " + language);
            Expect(!IsItemName(key) || !StartsWithACount(text), place,
                   fmt::format("{} counts in {}, beside the \"Level\" of one item", key, language));
        }
    }
}

void ContentCheck::CheckTemplate(const std::string& name) {
    const File file{name, Resources().Read(name).value()};
    try {
        const XmlElement root = XmlElement::Parse(file.text);
        CheckNamesIn(file, root);
        // A scene's pieces link to each other, and load only as part of it.
        const bool isScenePiece = name.starts_with("Scenes/") && std::ranges::count(name, '/') > 1;
        // The names in the file have been checked by now, so pieces and files with another root
        // miss only the loading. "Scenes/Shared/ShopModules" has two slashes and counts as a
        // piece.
        if (isScenePiece || root.tag != "Node") return;
        const Ref<Node> loaded = LoadTemplate(name);
        for (const auto& label : loaded->GetComponentsInChildren<LocalizedText>(Search::All)) {
            if (!label->Key().empty()) ExpectText(label->Key(), file.At('"' + label->Key() + '"'));
        }
        CheckTapsAreHeard(file, *loaded);
    } catch (const Error& error) {
        Expect(false, name, error.what());
    }
}

// Every tap answers with a sound, at once: whatever takes clicks carries the sound of its click.
void ContentCheck::CheckTapsAreHeard(const File& file, const Node& loaded) {
    for (const auto& handler : loaded.GetComponentsInChildren<IPointerClickHandler>(Search::All)) {
        const Node& node = handler.As<Component>()->GetNode();
        // The sound must sit on the same node as the handler. If the node's name does not occur in
        // this file, At gives the file alone, and the path in the message still tells which node
        // it is.
        Expect(node.GetComponent<ButtonClickSound>() != nullptr, file.At("name=\"" + node.Name() + "\""),
               fmt::format("{} takes taps in silence", node.Path()));
    }
}

// Loading a template checks its sprites and links, but not what components look up by name later.
void ContentCheck::CheckNamesIn(const File& file, const XmlElement& element) {
    const Place place = file.Line(element.line);
    for (const auto& [attribute, list] : element.attributes) {
        // An attribute may hold a list, whose parts are checked one by one. A soundName leaves out
        // the folder: "Click" is looked up as "Sounds/Click".
        for (const std::string_view view : SplitTrimmed(list, ',')) {
            const std::string value(view);
            if (LooksLikeTextKey(value)) ExpectText(value, place);
            if (value.starts_with("Sounds/")) ExpectAsset(Resources(), value, place);
            if (attribute.ends_with("soundName")) ExpectAsset(Resources(), "Sounds/" + value, place);
        }
    }
    for (const XmlElement& child : element.children) CheckNamesIn(file, child);
}

void ContentCheck::CheckSources() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_DIR "/src")) {
        if (!entry.is_regular_file()) continue;
        const File file{entry.path().lexically_relative(SOURCE_DIR), FileSystem::Read(entry).value()};
        const auto forEachArgument = [&](const std::string& call, const auto& check) {
            for (auto at = file.text.find(call); at != file.text.npos; at = file.text.find(call, at + 1)) {
                // The call's text ends with the opening quote, so the name begins right after it
                // and runs to the next quote.
                const std::size_t begin = at + call.size(), end = file.text.find('"', begin);
                // Only a complete literal can be looked up: in Localize("item/" + key) a space
                // follows the quote, and the call is passed over.
                const bool isWhole = file.text.at(end + 1) == ')' || file.text.at(end + 1) == ',';
                // A "//" after the last line break puts the call in a comment. When either search
                // finds nothing, npos + 1 wraps to 0, so the comparison also works on the first
                // line.
                const bool isComment = file.text.rfind("//", at) + 1 > file.text.rfind('\n', at) + 1;
                const std::string name = file.text.substr(begin, end - begin);
                // At finds the first use, so a bad name used twice in a file is reported once.
                if (isWhole && !isComment) check(name, file.At(call + name));
            }
        };
        for (const char* call : {"Localize(\"", "LocalizeFormat(\"", "SetKey(\""}) {
            forEachArgument(call, [this](const auto& key, const Place& place) { ExpectText(key, place); });
        }
        forEachArgument("PlaySound(\"", [this](const auto& sound, const Place& place) {
            ExpectAsset(Resources(), "Sounds/" + sound, place);
        });
    }
}

} // namespace qb
