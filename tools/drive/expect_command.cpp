/*
 * Checks one field of the game's state against the text that ends the command, either once or
 * until it matches. An Expectation reads the path, the operator and the expected text in that
 * order; each Holds takes a fresh state, walks the path through Follow and compares what it finds.
 * Failure prints the value that the latest Holds left behind, so it is meant to come after one.
 */
#include "drive/command.hpp"
#include "engine/core/parse.hpp"

// expect FIELD OPERATOR VALUE, on the answer of `state`; `until` is the same, but waits for it to come true.
namespace qb {
namespace {

constexpr int kFramesBetweenLooks = 6;

// Text stays without quotes and the rest becomes JSON, so `== true` matches a boolean and `==
// null` an absent value.
std::string Spelled(const Value& value) { return value.IsText() ? value.AsText() : WriteJson(value); }

/// One step of a path such as "orders.0.ready". Of a list, "count" is its length, and a name picks that member from
/// every element.
Value Follow(const Value& value, std::string_view step) {
    // Null swallows the rest of the path, so a part of the state that is absent for now can be
    // waited for, while a wrong name in an object throws.
    if (value.IsNull()) return value;
    if (!value.IsList()) {
        if (std::ranges::count(value.AsObject(), step, &Value::Members::value_type::first) == 0) {
            throw Error("the state has no field \"{}\"", step);
        }
        return value[step];
    }
    const Value::List& list = value.AsList();
    if (step == "count") return list.size();
    if (step.find_first_not_of("0123456789") == step.npos) {
        const auto index = ParseInteger(step);
        // An index past the end is null too, not an error.
        return index < std::ssize(list) ? list[index] : Value();
    }
    Value::List picked;
    // Lists nest: "orders.needs.key" gives one list of keys per order. "count" and indexes apply
    // to the outer list, so "orders.needs.count" is the number of orders.
    for (const Value& element : list) picked.push_back(Follow(element, step));
    return picked;
}

bool Has(const Value& value, std::string_view part) {
    // Matches part of the text, so `has 1` also holds for 10. An empty list has nothing, and
    // `lacks` holds for it.
    if (!value.IsList()) return Spelled(value).find(part) != part.npos;
    return std::ranges::any_of(value.AsList(), [&](const Value& element) { return Has(element, part); });
}

class Expectation {
public:
    explicit Expectation(Arguments& arguments)
        : m_Path(arguments.Word()), m_Operator(arguments.Word()), m_Expected(arguments.Rest()) {}

    bool Holds(Driver& game) {
        m_Actual = game.State();
        for (const std::string_view step : SplitTrimmed(m_Path, '.')) m_Actual = Follow(m_Actual, step);
        if (m_Operator == "==") return Spelled(m_Actual) == m_Expected;
        if (m_Operator == "!=") return Spelled(m_Actual) != m_Expected;
        if (m_Operator == "has") return Has(m_Actual, m_Expected);
        if (m_Operator == "lacks") return !Has(m_Actual, m_Expected);
        // NAN compares as unordered, so null fails all four comparisons below instead of passing
        // for a small number.
        const auto order = (m_Actual.IsNull() ? NAN : m_Actual.AsReal()) <=> ParseReal(m_Expected);
        if (m_Operator == "<") return order < 0;
        if (m_Operator == "<=") return order <= 0;
        if (m_Operator == ">") return order > 0;
        if (m_Operator == ">=") return order >= 0;
        throw Error("there is no operator \"{}\"", m_Operator);
    }

    Error Failure() const {
        return Error("expected {} {} {}, but it is {}", m_Path, m_Operator, m_Expected, Spelled(m_Actual));
    }

private:
    std::string m_Path;
    std::string m_Operator;
    std::string m_Expected;
    Value m_Actual;
};

const Command kExpect("expect", [](Driver& game, Arguments& arguments) {
    Expectation expectation(arguments);
    if (!expectation.Holds(game)) throw expectation.Failure();
});

const Command kUntil("until", [](Driver& game, Arguments& arguments) {
    Expectation expectation(arguments);
    for (int frames = 0; !expectation.Holds(game); frames += kFramesBetweenLooks) {
        // Patience is measured in game time, by frames played, and only after a failed look; a
        // condition that already holds costs no frames.
        if (frames * Driver::kFrameSeconds >= Driver::kPatienceSeconds) throw expectation.Failure();
        game.Frames(kFramesBetweenLooks);
    }
});

} // namespace
} // namespace qb
