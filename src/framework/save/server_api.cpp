/*
 * Builds the server addresses from the current settings at each call and reads reply envelopes
 * into DataContainer. The codec turns numbers and booleans into text, so a status sent as 0 or as
 * "0" looks the same afterwards. IsRefusal then judges that text together with the error.
 */
#include "framework/save/server_api.hpp"

#include <charconv>

#include "framework/settings.hpp"

namespace qb {
namespace {

std::string TextOf(const Value& value) {
    if (value.IsNull()) return {};
    return value.IsInteger() || value.IsReal() || value.IsBool() ? WriteJson(value) : value.AsText();
}

std::optional<int> StatusNumber(std::string_view status) {
    const std::string_view digits = Trimmed(status);
    int number = 0;
    const auto [end, failure] = std::from_chars(digits.begin(), digits.end(), number);
    // The whole trimmed text must be a number: " 7 " gives 7, while "ok", "7x" and an empty text
    // give nothing.
    return failure == std::errc{} && end == digits.end() ? std::optional(number) : std::nullopt;
}

} // namespace

namespace ServerApiConstants {

std::string ServerUrl() { return Settings::Current().saveHost + "/api"; }
std::string GetUserSave() { return ServerUrl() + "/data/get"; }
std::string SetUserSave() { return ServerUrl() + "/data/set"; }
std::string GetDeleteSave() { return ServerUrl() + "/data/" + Settings::Current().saveDeleteSegment; }
std::string GetBugReport() { return Settings::Current().logHost + "/api/logs/new"; }
std::string GetUserDataUrl() { return ServerUrl() + "/mail"; }
std::string GetWatchUserDataUrl() { return ServerUrl() + "/mail/seen"; }

} // namespace ServerApiConstants

std::optional<int> DataContainer::GetStatus() const { return StatusNumber(status); }

bool DataContainer::IsRefused() const { return IsRefusal(status, error); }

bool IsRefusal(std::string_view status, std::string_view error) {
    // A status that is no number counts as 0, so "ok" without an error is no refusal, while "5" is
    // one.
    return !error.empty() || StatusNumber(status).value_or(0) != 0;
}

} // namespace qb

void engine::Codec<qb::DataContainer>::Read(qb::DataContainer& reply, const Value& data, const ReadContext&) {
    using qb::TextOf;
    const Value& save = data["data"];
    // A missing or null save is allowed, since a reply may carry only a status or an error; any
    // other non-object is rejected.
    if (!data.IsObject() || !(save.IsNull() || save.IsObject())) throw Error("expected an object");
    // The whole reply is replaced, so no save from an earlier read remains in it.
    reply = {TextOf(data["status"]), TextOf(data["error"]), std::nullopt};
    if (save.IsNull()) return;
    reply.data = {TextOf(save["user_id"]),   TextOf(save["user_name"]),   TextOf(save["data"]),
                  TextOf(save["save_type"]), TextOf(save["restore_key"]), TextOf(save["player_id"])};
}
