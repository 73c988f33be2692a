/*
 * Converts between Value trees and JSON or CBOR through the nlohmann library. When reading, Parse
 * runs the library's event parser and ValueBuilder assembles the tree on a stack of open
 * containers. When writing, ToLibraryForm first copies the tree into the library's own type, which
 * is then dumped or encoded. Value's typed accessors share As, which throws when the kind does not
 * match.
 */
#include "engine/core/value.hpp"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/errors.hpp"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// Builds a Value from the parser's events, and refuses nesting that would exhaust the stack.
class ValueBuilder : public nlohmann::json_sax<Json> {
public:
    // Stays null until the outermost value is complete.
    Value result;

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_unsigned(std::uint64_t number) override {
        // 9223372036854775807 still fits and stays an integer; 9223372036854775808 becomes a real,
        // which may cost large numbers their last digits.
        const bool fits = number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return Add(fits ? Value(number) : Value(static_cast<double>(number)));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { throw Error("unexpected binary data"); }
    bool key(std::string& name) override {
        // The null is a placeholder that the next Add fills. Having a member is also what marks
        // the open container as an object.
        m_Open.back().members.emplace_back(std::move(name), Value{});
        return true;
    }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(std::move(m_Open.back().members)); }
    bool end_array() override { return Close(std::move(m_Open.back().list)); }
    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        // The parser's own message quotes the input, which may hold a secret.
        throw Error("malformed data at byte {}", position);
    }

private:
    /// One bound for all that the game reads, JSON or CBOR: the files of its data folder, its settings and every
    /// host's reply. The deepest of its own, the board's record, nests seven deep.
    static constexpr std::size_t kMaxDepth = 64;

    struct Container {
        Value::List list;
        Value::Members members;
    };

    bool Open() {
        // Tested before the push, so 64 open containers are accepted and the 65th is refused.
        if (m_Open.size() == kMaxDepth) throw Error("the data is nested too deeply");
        m_Open.emplace_back();
        return true;
    }
    bool Close(Value container) {
        // The finished container must leave the stack first, or Add would put it into itself
        // instead of its parent.
        m_Open.pop_back();
        return Add(std::move(container));
    }
    bool Add(Value value) {
        // For {"a":[1]}, the key leaves a null member "a" in the object; 1 goes to the list of the
        // array, which has no members; closing the array puts [1] into "a"; closing the object
        // empties the stack, so it becomes the result.
        if (m_Open.empty()) {
            result = std::move(value);
        } else if (m_Open.back().members.empty()) {
            m_Open.back().list.push_back(std::move(value));
        } else {
            m_Open.back().members.back().second = std::move(value);
        }
        return true;
    }

    // Innermost container last; the size is the current depth.
    std::vector<Container> m_Open;
};

Value Parse(std::string_view input, Json::input_format_t format) {
    ValueBuilder builder;
    // The returned flag can be ignored, because each handler either returns true or throws.
    Json::sax_parse(input, &builder, format);
    return std::move(builder.result);
}

Json ToLibraryForm(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger()) return value.AsInteger();
    if (value.IsReal()) return value.AsReal();
    if (value.IsText()) return value.AsText();
    if (value.IsList()) {
        Json::array_t list;
        list.reserve(value.AsList().size());
        for (const Value& item : value.AsList()) list.push_back(ToLibraryForm(item));
        return list;
    }
    if (value.IsObject()) {
        Json::object_t object;
        object.reserve(value.AsObject().size());
        for (const auto& [name, member] : value.AsObject()) object.emplace_back(name, ToLibraryForm(member));
        return object;
    }
    return nullptr;
}

} // namespace

Value::Value(float number) {
    std::array<char, 32> digits{};
    double shortest = number;
    // to_chars writes the shortest digits that identify the float, and reading them back as a
    // double drops the float's rounding noise: 0.3f becomes 0.3, where a plain conversion gives
    // 0.30000001192092896.
    std::from_chars(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr, shortest);
    m_Data = shortest;
}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;
bool Value::operator==(const Value&) const = default;

template <class T>
const T& Value::As(std::string_view kind) const {
    const T* data = std::get_if<T>(&m_Data);
    if (!data) throw Error("expected {}", kind);
    return *data;
}

bool Value::AsBool() const { return As<bool>("true or false"); }
std::int64_t Value::AsInteger() const { return As<std::int64_t>("a whole number"); }
double Value::AsReal() const { return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number"); }
const std::string& Value::AsText() const { return As<std::string>("a text"); }
const Value::List& Value::AsList() const { return As<List>("a list"); }
const Value::Members& Value::AsObject() const { return As<Members>("an object"); }

const Value& Value::operator[](std::string_view name) const {
    // One shared null outlives every call, so a returned reference stays valid and lookups can be
    // chained: in `value["a"]["b"]` a missing "a" simply gives null.
    static const Value kNull;
    if (!IsObject()) return kNull;
    for (const auto& [memberName, member] : AsObject()) {
        if (memberName == name) return member;
    }
    return kNull;
}

void Value::Set(std::string_view name, Value value) {
    if (IsNull()) m_Data = Members{};
    // The cast is allowed because Set itself runs on a non-const Value. AsObject throws for a
    // text, number or list, so Set never overwrites one.
    auto& members = const_cast<Members&>(AsObject());
    const auto found = std::ranges::find(members, name, &Members::value_type::first);
    if (found != members.end()) {
        found->second = std::move(value);
    } else {
        members.emplace_back(name, std::move(value));
    }
}

Value ParseJson(std::string_view text) { return Parse(text, Json::input_format_t::json); }

std::string WriteJson(const Value& value, JsonStyle style) {
    // An indent of -1 puts everything on one line. The `replace` handler writes U+FFFD for invalid
    // UTF-8, where the default would throw.
    return ToLibraryForm(value).dump(style == JsonStyle::Indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

Value ParseCbor(std::string_view bytes) { return Parse(bytes, Json::input_format_t::cbor); }

std::string WriteCbor(const Value& value) {
    std::string bytes;
    Json::to_cbor(ToLibraryForm(value), bytes);
    return bytes;
}

} // namespace engine
