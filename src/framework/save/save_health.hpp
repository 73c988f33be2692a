#pragma once

#include <optional>
#include <string_view>

/// Whether saved progress reaches the disk, and what the player is still to be told of it: that progress cannot be
/// saved, once in a run, and after that, once, that it is saved again. A failure mended before anyone could tell the
/// player is not told.
namespace qb::SaveHealth {

enum class Notice { CannotSave, SavesAgain };

/// Every write of saved progress reports itself; `file` tells apart what is written, so that one that works does not
/// hide another that fails.
void Report(std::string_view file, bool isWritten);
bool CanSave();

/// The notice that is due, if any.
std::optional<Notice> Untold();
/// Once it has been on screen.
void Told(Notice notice);

} // namespace qb::SaveHealth
