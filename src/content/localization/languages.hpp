#pragma once

#include <string>
#include <vector>

#include "framework/prelude.hpp"

namespace qb {

/// A language's name here is its code, and the title of its column in the sheets.
enum class Languages { Auto = -1, EN = 1, RU, DE, FR, JA, PL, PT, ES, ZH, IT, KO, TR, DA, NB, FO };
DESCRIBE_ENUM(Languages, Auto, EN, RU, DE, FR, JA, PL, PT, ES, ZH, IT, KO, TR, DA, NB, FO)

/// Which language the game speaks: the player's choice, else the device's if the content offers it, else English.
namespace GameLocalization::Settings {

/// A stored choice holds even when the content no longer offers it.
Languages GetCurrentLang();
Languages GetDeviceLang();
/// The language itself when it is offered, else English.
Languages GetUsedLang(Languages language);

/// The offered languages, read once in a run from the content's "Locales".
const std::vector<Languages>& UsedLocales();
/// From codes with ";" between them; what is no code is left out.
std::vector<Languages> ParseUsedLang(std::string_view codes);

/// The code of the player's choice. Nothing is stored until it differs from the device's.
std::string LocalDeviceLang();
void SetLocalDeviceLang(const std::string& code);

} // namespace GameLocalization::Settings
} // namespace qb
