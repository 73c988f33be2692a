#include "framework/save/migrations.hpp"

#include <charconv>

#include "engine/storage/prefs.hpp"

namespace qb {
namespace {

/// Takes one number, and the dot after it, off the front of the text.
int TakeVersionPart(std::string_view& text) {
    const std::string_view part = text.substr(0, text.find('.'));
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    int number = 0;
    return std::from_chars(part.begin(), part.end(), number).ptr == part.end() ? number : 0;
}

std::string FlagKey(std::string_view group, std::string_view flag, std::string_view version) {
    return fmt::format("Bridges_{}_{}_{}", group, flag, version);
}

} // namespace

REGISTER(BinaryBrigeConfig);

VersionStruct VersionStruct::Parse(std::string_view text) {
    return {TakeVersionPart(text), TakeVersionPart(text), TakeVersionPart(text)};
}

std::shared_ptr<BaseData> BinaryBrigeConfig::Brige(std::shared_ptr<BaseData> data) {
    Log::Info("SetBrige {}", ClassName(*this));
    return data;
}

std::shared_ptr<BaseData> BrigeMaster::SetBrigeFromBinary(std::shared_ptr<BaseData> data,
                                                          const std::shared_ptr<AllBrigesConfig>& config) {
    return config && config->binaryBrigeConfig ? config->binaryBrigeConfig->Brige(std::move(data)) : data;
}

void BridgeFlags::SetFlag(std::string_view group, std::string_view flag, std::string_view version, int value) {
    Prefs::SetInt(FlagKey(group, flag, version), value);
}

bool BridgeFlags::GetFlag(std::string_view group, std::string_view flag, std::string_view version) {
    return Prefs::GetInt(FlagKey(group, flag, version)) == 1;
}

} // namespace qb
