#include "framework/save/migrations.hpp"

#include "content/csv/parse_value.hpp"
#include "engine/storage/prefs.hpp"

namespace qb {
namespace {

std::string FlagKey(std::string_view group, std::string_view flag, std::string_view version) {
    return fmt::format("Bridges_{}_{}_{}", group, flag, version);
}

} // namespace

REGISTER(BinaryBrigeConfig);

VersionStruct VersionStruct::Parse(std::string_view text) {
    std::vector<std::string_view> parts = ParseValue::Split(text, '.');
    parts.resize(3);
    return {ParseValue::Int(parts[0]), ParseValue::Int(parts[1]), ParseValue::Int(parts[2])};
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
