#pragma once

#include "content/resources/holidays.hpp"
#include "meta/dialogs/dialog_config.hpp"

// Dialog content, read once in a run. What is missing is null, and is not looked for again.
namespace qb {

namespace DialogUtils {
std::shared_ptr<DialogsRoomConfig> GetRoomDialogsConfig(int room);
std::shared_ptr<DialogsRoomConfig> GetHolidayDialogsConfig(Holidays holiday);
} // namespace DialogUtils

namespace CharacterConfigProvider {
std::shared_ptr<CharacterConfig> GetCharacter(CharacterKey key);
}

} // namespace qb
