#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string_view>
#include <vector>

/// Lists a class's described bases and the fields that scenes set, clones copy and saves keep. It is the last line of
/// the class, private fields included: `DESCRIBE(SellWindow, (Window), icon, m_SellButton)`.
#define DESCRIBE(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (), (), (__VA_ARGS__))

/// Lets an enumeration be read and printed by name. It follows the enumeration; inside a class use the nested form.
#define DESCRIBE_ENUM(...) BOOST_DESCRIBE_ENUM(__VA_ARGS__)
#define DESCRIBE_NESTED_ENUM(...) BOOST_DESCRIBE_NESTED_ENUM(__VA_ARGS__)

namespace engine {

/// Gives a field another name in saved data: `static constexpr StoredName kStoredNames[]{{"time", "Time"}};`, public.
struct StoredName {
    std::string_view field, stored;
};

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

/// Empty for a number that has no name.
template <DescribedEnum E>
std::string_view EnumName(E value) {
    return boost::describe::enum_to_string(value, "");
}

/// Every named value, in the order of the description.
template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto enumerator) { values.push_back(enumerator.value); });
    return values;
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    std::optional<E> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto enumerator) {
        if (name == enumerator.name) found = enumerator.value;
    });
    return found;
}

} // namespace engine
