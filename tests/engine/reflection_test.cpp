/*
 * Checks that described types survive the trip through JSON, CBOR and authored XML, and that bad
 * input ends in an Error. Basket gathers the kinds of field under test, and Read turns JSON text
 * into one. Stored JSON tolerates unknown members, while authored XML refuses them.
 */
#include "engine/core/reflection.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class Fruit { Apple, Pear };
DESCRIBE_ENUM(Fruit, Apple, Pear)

struct Shape : Object {
    static constexpr StoredName kStoredNames[]{{"sides", "Sides"}};
    int sides = 3;
    DESCRIBE(Shape, (Object), sides)
};

class Circle : public Shape {
public:
    float Radius() const { return m_Radius; }

private:
    float m_Radius = 0.1f;
    DESCRIBE(Circle, (Shape), m_Radius)
};
REGISTER(Circle);

/// Spells a field of its own as its base's `m_Radius` is spelt in scene files.
struct Ring : Circle {
    float radius = 0;
    DESCRIBE(Ring, (Circle), radius)
};
REGISTER(Ring);

// Registered but not a Shape, so its name can be looked up and must still be refused in a list of
// shapes.
struct Stranger : Object {
    DESCRIBE(Stranger, (Object))
};
REGISTER(Stranger);

struct Basket {
    std::vector<int> counts{1, 2};
    std::optional<std::vector<int>> queue;
    OrderedMap<Fruit, std::string> names;
    std::vector<std::shared_ptr<Shape>> shapes;
    DateTime picked;
    DESCRIBE(Basket, (), counts, queue, names, shapes, picked)
};

Basket Read(std::string_view json) { return FromValue<Basket>(ParseJson(json)); }

TEST(ReflectionTest, WritesTheStoredJsonForm) {
    Basket basket;
    basket.names = {{Fruit::Pear, "p"}, {Fruit::Apple, "a"}};
    basket.shapes = {std::make_shared<Shape>(), std::make_shared<Circle>()};
    basket.picked = DateTime::From({2024, 3, 5, 7, 4, 9});
    // The unset queue is left out, and map entries keep insertion order, Pear before Apple. A
    // plain Shape needs no $type because it is the list's declared class; a Circle does.
    const std::string json = R"({"counts":[1,2],"names":{"Pear":"p","Apple":"a"},)"
                             R"("shapes":[{"Sides":3},{"$type":"Circle","Sides":3,"m_Radius":0.1}],)"
                             R"("picked":"5.3.2024 07:04:09"})";
    EXPECT_EQ(WriteJson(ToValue(basket)), json);
    EXPECT_EQ(WriteJson(ToValue(Read(json))), json);
}

TEST(ReflectionTest, TheBinaryFormKeepsTicksAndTellsAbsentFromEmpty) {
    Basket basket;
    // The JSON date stops at seconds, so the exact tick count shows that the binary form stores
    // ticks.
    basket.picked = DateTime::FromTicks(638'000'000'000'000'123);
    const auto copy = [&] { return FromValue<Basket>(ParseCbor(WriteCbor(ToValue(basket, Format::Binary)))); };
    EXPECT_EQ(copy().picked, basket.picked);
    EXPECT_FALSE(copy().queue);
    basket.queue.emplace();
    EXPECT_TRUE(copy().queue);
}

TEST(ReflectionTest, ReplacesListsSkipsUnknownMembersAndKeepsDefaults) {
    // The list replaces the default {1, 2} rather than adding to it.
    EXPECT_EQ(Read(R"({"counts":[7],"later":1})").counts, std::vector{7});
    EXPECT_EQ(Read("{}").counts, (std::vector{1, 2}));
}

TEST(ReflectionTest, RefusesMismatchesAndForeignClasses) {
    // Among these, 4000000000 exceeds the int maximum of 2147483647, February has no 31st, and
    // 100,000 open brackets must end in an Error rather than exhaust the stack. The first and last
    // items name std::string so that the braced ones convert to it.
    for (const std::string& json : {std::string(R"({"counts":{"a":1}})"),
                                    {R"({"counts":["1"]})"},
                                    {R"({"counts":[4000000000]})"},
                                    {R"({"picked":"31.2.2024 00:00:00"})"},
                                    {R"({"shapes":[{"$type":"Stranger"}]})"},
                                    {R"({"shapes":[{"$type":"Nobody"}]})"},
                                    {R"({"shapes":[null]})"},
                                    {"[]"},
                                    {"{"},
                                    std::string(100'000, '[')}) {
        EXPECT_THROW(Read(json), Error) << json.substr(0, 60);
    }
}

TEST(ReflectionTest, ReadsAuthoredXmlStrictly) {
    const auto read = [](std::string_view xml) { return DecodeAsset<Basket>(std::string(xml), Resources()); };
    // A child's tag picks its class, and m_Radius may be written as radius.
    const auto basket = read(R"(<Basket counts="4, 5"><names><Entry key="Pear" value="p"/></names>
                                <shapes><Circle radius="2"/></shapes></Basket>)");
    EXPECT_EQ(basket->counts, (std::vector{4, 5}));
    EXPECT_EQ(basket->names.At(Fruit::Pear), "p");
    EXPECT_EQ(dynamic_cast<Circle&>(*basket->shapes.at(0)).Radius(), 2);
    EXPECT_THROW(read(R"(<Basket cuonts="4"/>)"), Error);
}

TEST(ReflectionTest, AFieldsOwnNameWinsOverABaseFieldSpeltTheSame) {
    const auto basket =
        DecodeAsset<Basket>(R"(<Basket><shapes><Ring radius="3" m_Radius="2"/></shapes></Basket>)", Resources());
    const auto& ring = dynamic_cast<Ring&>(*basket->shapes.at(0));
    EXPECT_EQ(ring.radius, 3);
    EXPECT_EQ(ring.Radius(), 2);
}

} // namespace
} // namespace engine
