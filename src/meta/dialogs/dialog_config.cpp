/*
 * Turns a sheet's CSV text into dialogs that can be looked up by name. Each row gives one phrase
 * with a state for the left and the right side, and phrases are gathered by dialog name before the
 * config is built.
 */
#include "meta/dialogs/dialog_config.hpp"

#include "content/csv/csv_master.hpp"

namespace qb {
namespace {

/// An empty cell stands for the enumeration's `None`.
template <class Enum>
Enum ReadEnum(const TableRow& row, std::string_view group, std::string_view column) {
    // A name that the enumeration lacks also gives `None`, so an unknown character reads as an
    // empty side.
    return EnumFromName<Enum>(row.GetValue<std::string>(group, column)).value_or(Enum::None);
}

CharacterState BuildCharacterState(const TableRow& row, std::string_view group, int room) {
    return {.characterKey = {ReadEnum<CharacterType>(row, group, "Name"), room},
            .emotion = row.Number<int>(group, "Emotion", Ranges::kAtLeast0, 0),
            .isBig = row.GetValue<bool>(group, "Big"),
            .motion = ReadEnum<CharacterMotion>(row, group, "Motion")};
}

struct PhraseNode {
    std::string dialogName;
    Phrase phrase;
};

PhraseNode BuildPhraseNode(const TableRow& row, int room) {
    return {row.GetValue<std::string>("Key", "Dialog Name"),
            {BuildCharacterState(row, "Left Character", room), BuildCharacterState(row, "Right Character", room),
             row.GetValue<std::string>("Text", "LocalizationKey")}};
}

} // namespace

const std::shared_ptr<Sprite>& CharacterConfig::GetEmotion(int place) const {
    // Places count from 0: with three emotions, 2 is the last and 3 throws.
    if (place < 0 || place >= std::ssize(emotions)) throw Error("{} has no emotion {}", characterNameKey, place);
    return emotions[place].sprite;
}

const DialogConfig* DialogsRoomConfig::GetDialog(std::string_view dialogName) const {
    const auto found = std::ranges::find(dialogs, dialogName, &DialogConfig::dialogName);
    // The pointer leads into `dialogs`, so it holds only while this config lives and the list is
    // unchanged.
    return found == dialogs.end() ? nullptr : &*found;
}

DialogsRoomConfig DialogsParser::ParseCSV(std::string_view csvText, int room) {
    // Rows of one dialog need not be adjacent: rows named A, B, A give A two phrases and B one.
    OrderedMap<std::string, std::vector<Phrase>> phrasesByName;
    for (const TableRow& row : CSVMaster::ParseCSV(csvText, TableLayout::WithColumnGroups()).Rows()) {
        PhraseNode node = BuildPhraseNode(row, room);
        phrasesByName[node.dialogName].push_back(std::move(node.phrase));
    }
    DialogsRoomConfig config{.room = room};
    for (auto& [name, phrases] : phrasesByName) config.dialogs.push_back({std::move(phrases), room, name});
    return config;
}

} // namespace qb
