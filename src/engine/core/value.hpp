#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A tree of plain data: what JSON, binary records and XML files all pass through on their way to described objects.
/// Build one with `Value::Members{{"id", 7}, {"name", name}}`; members keep their order.
class Value {
public:
    using List = std::vector<Value>;
    using Members = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(std::same_as<bool> auto flag) : m_Data(flag) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Value(Integer number) : m_Data(static_cast<std::int64_t>(number)) {}
    Value(double number) : m_Data(number) {}
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Value(float number);
    Value(std::string text) : m_Data(std::move(text)) {}
    Value(std::string_view text) : m_Data(std::string(text)) {}
    Value(const char* text) : m_Data(std::string(text)) {}
    Value(List list) : m_Data(std::move(list)) {}
    Value(Members members) : m_Data(std::move(members)) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_Data); }
    bool IsBool() const { return std::holds_alternative<bool>(m_Data); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_Data); }
    bool IsReal() const { return std::holds_alternative<double>(m_Data); }
    bool IsText() const { return std::holds_alternative<std::string>(m_Data); }
    bool IsList() const { return std::holds_alternative<List>(m_Data); }
    bool IsObject() const { return std::holds_alternative<Members>(m_Data); }

    // Each throws when the value is of another kind. An integer also serves as a real.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsReal() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Members& AsObject() const;

    /// The member of that name; a null value when there is none or this is no object.
    const Value& operator[](std::string_view name) const;
    /// Replaces or appends a member; a null value becomes an object first.
    void Set(std::string_view name, Value value);

    bool operator==(const Value&) const;

private:
    template <class T>
    const T& As(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Members> m_Data;
};

enum class JsonStyle { Compact, Indented };

// The readers throw Error on bad or too deeply nested input.
Value ParseJson(std::string_view text);
std::string WriteJson(const Value& value, JsonStyle style = JsonStyle::Compact);
Value ParseCbor(std::string_view bytes);
std::string WriteCbor(const Value& value);

} // namespace engine
