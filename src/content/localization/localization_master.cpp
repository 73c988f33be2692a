#include "content/localization/localization_master.hpp"

#include "content/csv/csv_master.hpp"

namespace qb {
namespace {

const std::string kSheet = "QB Balance - Localization";

RunState<OrderedMap<std::string, LocalizationMaster::GetCSVDelegate>> g_Nodes;

std::string PackagedSheet() {
    const auto sheet = Resources().Read(kSheet);
    return Require(sheet, "the packaged sheet " + kSheet);
}

} // namespace

REGISTER(LocalizationMaster);

std::string LocalizationMaster::CurrentLocalization() {
    return std::string(EnumName(GameLocalization::Settings::GetCurrentLang()));
}

void LocalizationMaster::ChangeLocalization(const std::string& code) {
    GameLocalization::Settings::SetLocalDeviceLang(code);
    RefreshLocalization();
    OnLocalizationChanged(code);
}

void LocalizationMaster::LoadPackaged() {
    if (Localization::Inited()) return;
    const std::string sheet = PackagedSheet();
    Log::Info("Localization >>> Localization loaded from resources: {}", kSheet);
    Localization::Init(Parse(sheet));
}

void LocalizationMaster::RefreshLocalization() {
    const std::optional<std::string> sheet = Resources().Read("Misc/" + kSheet);
    LocalizationContainer container = Parse(sheet ? *sheet : PackagedSheet());
    for (const auto nodes = *g_Nodes; const auto& [key, getSheet] : nodes) {
        if (const auto extra = getSheet()) container.Append(Parse(*extra));
    }
    Localization::Init(std::move(container));
}

LocalizationContainer LocalizationMaster::Parse(std::string_view csvText, std::optional<Languages> language) {
    const std::string code = language ? std::string(EnumName(*language)) : CurrentLocalization();
    return {code, CSVMaster::ParseLocalization(csvText, "Key", code, true)};
}

void LocalizationMaster::AddLocalizationNode(const std::string& key, GetCSVDelegate getSheet) {
    if (g_Nodes->Contains(key)) return;
    // Read first: a sheet that throws must not stay registered and spoil every later refresh.
    if (const auto sheet = getSheet()) Localization::Append(Parse(*sheet));
    (*g_Nodes)[key] = std::move(getSheet);
}

void LocalizationMaster::RemoveLocalizationNode(const std::string& key) { g_Nodes->Erase(key); }

} // namespace qb
