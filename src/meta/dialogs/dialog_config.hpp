#pragma once

#include "content/localization/localization.hpp"
#include "engine/render/sprite.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The main speakers' names are also those of their packaged folders. Both customers are the room's one guest.
enum class CharacterType { None, Hazel, Barnaby, Customer1, Customer2 };
DESCRIBE_ENUM(CharacterType, None, Hazel, Barnaby, Customer1, Customer2)

enum class CharacterMotion { None, Enter, Leave, Swap };
DESCRIBE_ENUM(CharacterMotion, None, Enter, Leave, Swap)

struct CharacterKey {
    CharacterType type = CharacterType::None;
    /// Of the sheet that names the character; for a holiday's, the holiday's number.
    int room = 0;

    auto operator<=>(const CharacterKey&) const = default;
};

/// A character's name and portraits; an asset.
struct CharacterConfig {
    struct Emotion {
        /// These two only help the author: sheets name an emotion by its place in the list.
        int id = 0;
        std::string name;
        std::shared_ptr<Sprite> sprite;

        DESCRIBE(Emotion, (), id, name, sprite)
    };

    std::string characterNameKey;
    std::vector<Emotion> emotions;

    std::string CharacterName() const { return Localize(characterNameKey); }
    const std::shared_ptr<Sprite>& GetEmotion(int place) const;

    DESCRIBE(CharacterConfig, (), characterNameKey, emotions)
};

/// One side of the screen during one line.
struct CharacterState {
    CharacterKey characterKey;
    int emotion = 0;
    /// The speaker is shown at full size.
    bool isBig = false;
    CharacterMotion motion = CharacterMotion::None;

    bool IsEmpty() const { return characterKey.type == CharacterType::None; }
};

/// One line of a dialog.
struct Phrase {
    CharacterState left, right;
    std::string key;

    std::string Text() const { return Localize(key); }
};

struct DialogConfig {
    std::vector<Phrase> phrases;
    int room = 0;
    std::string dialogName;
};

/// All the dialogs of a room or a holiday.
struct DialogsRoomConfig {
    static constexpr char INTRO[] = "Intro";
    static constexpr char OUTRO[] = "Outro";
    static std::string GetTaskDialogName(int task) { return fmt::format("Task{0}Complete", task); }

    int room = 0;
    std::vector<DialogConfig> dialogs;

    // Null when there is none of that name.
    const DialogConfig* GetDialog(std::string_view dialogName) const;
    const DialogConfig* GetIntro() const { return GetDialog(INTRO); }
    const DialogConfig* GetOutro() const { return GetDialog(OUTRO); }
    const DialogConfig* GetTaskDialog(int task) const { return GetDialog(GetTaskDialogName(task)); }
};

namespace DialogsParser {

/// Rows with the same name form one dialog, in the sheet's order. Throws when a column is missing.
DialogsRoomConfig ParseCSV(std::string_view csvText, int room);

} // namespace DialogsParser
} // namespace qb
