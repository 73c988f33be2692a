/*
 * Builds the table of texts that Localization holds. Preload installs the packaged sheet alone,
 * while a refresh starts from the bundle's sheet, or the packaged one when the bundle gives none,
 * and then appends the sheets in g_Nodes. Parse takes the column of the current language unless it
 * is told another, so a language must be stored before the table is rebuilt.
 */
#include "content/localization/localization_master.hpp"

#include "content/csv/csv_master.hpp"
#include "content/resources/kestrune_resource_manager.hpp"

namespace qb {
namespace {

const std::string kSheet = "QB Balance - Localization";

RunState<OrderedMap<std::string, LocalizationMaster::GetCSVDelegate>> g_Nodes;

LocalizationContainer ReadPackagedSheet() {
    const auto sheet = Resources().Read(kSheet);
    return LocalizationMaster::Parse(Require(sheet, "the packaged sheet " + kSheet));
}

/// Null when there is no sheet.
std::shared_ptr<LocalizationContainer> Read(const std::shared_ptr<TextAsset>& sheet) {
    // The lambda fills in Parse's default language, which a plain pointer to Parse would not
    // carry.
    return ParseSheet(sheet, [](std::string_view text) { return LocalizationMaster::Parse(text); });
}

} // namespace

REGISTER(LocalizationMaster, Stage{Phase1p5, 0, kAnalyticProxy}, Stage{PhaseM2, 70}, Stage{PhaseC2, 510});

std::string LocalizationMaster::CurrentLocalization() {
    return std::string(EnumName(GameLocalization::Settings::GetCurrentLang()));
}

void LocalizationMaster::ChangeLocalization(const std::string& code) {
    GameLocalization::Settings::SetLocalDeviceLang(code);
    // Listeners read the table when they are told, so it has to be rebuilt before the event.
    RefreshLocalization();
    OnLocalizationChanged(code);
}

void LocalizationMaster::Preload() {
    if (Localization::Inited()) return;
    Localization::Init(ReadPackagedSheet());
    Log::Info("Localization >>> Localization loaded from resources: {}", kSheet);
}

void LocalizationMaster::RefreshLocalization() {
    const auto fromBundle = Read(KestruneResourceManager::GetLocalizeFile(kSheet));
    LocalizationContainer container = fromBundle ? std::move(*fromBundle) : ReadPackagedSheet();
    // The loop runs over a copy, so a getter that registers or removes a node cannot disturb it.
    for (const auto nodes = *g_Nodes; const auto& [key, getSheet] : nodes) {
        if (const auto extra = Read(getSheet())) container.Append(std::move(*extra));
    }
    // Installed only when complete: a sheet that throws above leaves the former table in place.
    Localization::Init(std::move(container));
}

LocalizationContainer LocalizationMaster::Parse(std::string_view csvText, std::optional<Languages> language) {
    const std::string code = language ? std::string(EnumName(*language)) : CurrentLocalization();
    return {code, CSVMaster::ParseLocalization(csvText, "Key", code, true)};
}

void LocalizationMaster::AddLocalizationNode(const std::string& key, GetCSVDelegate getSheet) {
    if (g_Nodes->Contains(key)) return;
    // Read first: a sheet that throws must not stay registered and spoil every later refresh.
    if (const auto extra = Read(getSheet())) Localization::Append(std::move(*extra));
    (*g_Nodes)[key] = std::move(getSheet);
}

void LocalizationMaster::RemoveLocalizationNode(const std::string& key) { g_Nodes->Erase(key); }

} // namespace qb
