/*
 * Checks how an ApplicationContext connects components. Ovens are offered as beans under the
 * interface IOven; Baker, Critic and Taster ask for them in different ways. Wire builds a context
 * from the given components, after which a test reads the injected fields or expects a
 * CorvaneException with a certain text.
 */
#include <gmock/gmock.h>

#include "engine/world_fixture.hpp"
#include "framework/injection/application_context.hpp"
#include "framework/injection/scene_beans.hpp"

namespace qb {
namespace {

struct IOven {
    virtual ~IOven() = default;
};

struct GasOven : Component, IOven {
    DESCRIBE(GasOven, ())
};
REGISTER(GasOven, SceneBeanController{}, Implements<IOven>());

struct ClayOven : Component, IOven {
    DESCRIBE(ClayOven, ())
};
REGISTER(ClayOven, SceneBeanController{.value = "clay"}, Implements<IOven>());

struct Baker : FastSceneController {
    // Counts 1 for a run with the oven present and 100 without, so a sum of 2 means two runs after
    // injection.
    void Init() { inits += oven ? 1 : 100; }

    Inject<IOven> oven;
    int inits = 0;
    DESCRIBE(Baker, (), oven)
};
REGISTER(Baker, SceneBeanController{.context = BeanContext::GlobalContext}, InitMethod(&Baker::Init));

struct Critic : Component {
    Inject<IOven> favourite{Qualifier{"clay"}};
    InjectList<IOven> all;
    DESCRIBE(Critic, (), favourite, all)
};
// Naming by scene object lets two Critics share a context, where two GasOvens collide.
REGISTER(Critic, SceneBeanController{.nameBySceneObject = true});

struct Taster : Component {
    InjectList<IOven> ovens;
    DESCRIBE(Taster, (), ovens)
};
REGISTER(Taster, SceneBeanController{.nameBySceneObject = true});

namespace Pantry {
struct Loaf : Object {};
struct Recipes : Object {
    std::shared_ptr<Loaf> Bake() { return std::make_shared<Loaf>(); }
    DESCRIBE(Recipes, ())
};
} // namespace Pantry
// Prototype scope makes a new Loaf at each request.
REGISTER(Pantry::Recipes,
         Corvane::Configurator{{Corvane::Bean::MadeBy(&Pantry::Recipes::Bake, Corvane::Scope::Prototype)}});

class InjectionTest : public WorldTest {
protected:
    template <class T>
    static Ref<T> Add() {
        return NewNode()->AddComponent<T>();
    }
    static Ref<ApplicationContext> Wire(const std::vector<Ref<Component>>& components) {
        const auto context = ApplicationContext::Create({"Pantry"});
        context->InitContext(components);
        return context;
    }
    static auto FailsWith(const char* text) {
        return testing::ThrowsMessage<CorvaneException>(testing::HasSubstr(text));
    }
};

TEST_F(InjectionTest, AGlobalBeanIsWiredAgainToTheNextScenesBeans) {
    const auto baker = Add<Baker>();
    const auto context = Wire({baker, Add<GasOven>()});
    // Baker is registered as global and stays, while the oven it was given is dropped.
    context->ClearBeansFromContext(BeanContext::SceneContext);
    EXPECT_THAT([&] { context->GetBean<GasOven>(); }, FailsWith("bean doesn't exist in context with name: "));

    const auto next = Add<ClayOven>();
    context->AddMonoBehaviorsToBeans({next});
    context->ConfigureBeansInContext();
    // The second pass must replace the old oven and run Init again.
    EXPECT_EQ(baker->oven, next);
    EXPECT_EQ(baker->inits, 2);
}

TEST_F(InjectionTest, QualifiersListsAndPrototypes) {
    const auto critic = Add<Critic>();
    const auto clay = Add<ClayOven>();
    const auto context = Wire({critic, Add<Critic>(), Add<GasOven>(), clay});
    EXPECT_EQ(critic->favourite, clay);
    // The list takes both ovens, whether or not they carry a name.
    EXPECT_EQ(critic->all.size(), 2u);
    EXPECT_NE(context->GetBean<Pantry::Loaf>(), context->GetBean<Pantry::Loaf>());

    // A role that nobody plays in the scene gives an empty list.
    const auto taster = Add<Taster>();
    Wire({taster});
    EXPECT_TRUE(taster->ovens.empty());
}

TEST_F(InjectionTest, FaultyDeclarationsAreNamed) {
    // Baker names no qualifier, so two ovens leave the choice open. Unlike an InjectList, a lone
    // Inject also fails when there is no candidate.
    EXPECT_THAT([] { Wire({Add<Baker>(), Add<GasOven>(), Add<ClayOven>()}); }, FailsWith("2 or more candidate beans"));
    EXPECT_THAT([] { Wire({Add<GasOven>(), Add<GasOven>()}); }, FailsWith("already exists in context"));
    EXPECT_THAT([] { Wire({Add<Baker>()}); }, FailsWith("bean doesn't exist"));
}

TEST_F(InjectionTest, ALateBeanIsWiredAtItsFirstEnableOnly) {
    const auto baker = Add<Baker>();
    baker->SetActive(false);
    Wire({baker, Add<GasOven>()});
    EXPECT_EQ(baker->inits, 0);
    // The first enable injects and runs Init; switching off and on again must not repeat it.
    for (const bool isActive : {true, false, true}) baker->SetActive(isActive);
    EXPECT_EQ(baker->inits, 1);
    EXPECT_EQ(CorvaneUtils::Instantiate(baker)->inits, 1);
}

} // namespace
} // namespace qb
