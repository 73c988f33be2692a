/*
 * Keeps the beans in one map by name and takes them through registration, creation, injection and
 * initialisation. A lookup tries the name as an interface first and as a bean name second; shared
 * beans are handed out as stored, while a prototype is made and configured at each lookup.
 * CreateBeans must run once the definitions are in and before components are added. ConfigureBeans
 * then passes the stored beans through the post-processors, among them the injector, which calls
 * back into the factory for the fields it fills.
 */
#include "framework/injection/object_factory.hpp"

#include <boost/core/demangle.hpp>

#include "framework/injection/scene_beans.hpp"

namespace qb {
namespace Corvane {

constexpr std::string_view kInjectorName = "InjectBeanPostProcessor";

/// Fills the Inject fields.
class InjectBeanPostProcessor : public Object, public IBeanPostProcessor, public IOrdered {
public:
    void SetFactory(Ref<IObjectFactory> factory) { m_ObjectFactory = std::move(factory); }
    int Order() const override { return -100; }

    // Picks the fields to fill by their described type: one that is no InjectionPoint is skipped,
    // and an object without class information passes through untouched.
    Ref<Object> PostProcessBeforeInitialization(Ref<Object> bean, const std::string&) override {
        const ClassInfo* info = ClassInfo::Of(*bean);
        if (!info) return bean;
        for (const Field& field : info->fields) {
            const auto* point = dynamic_cast<const InjectionPoint*>(field.type);
            if (point) point->Fill(field.address(WholeObject(*bean)), *m_ObjectFactory);
        }
        return bean;
    }
    Ref<Object> PostProcessAfterInitialization(Ref<Object> bean, const std::string&) override { return bean; }

private:
    Ref<IObjectFactory> m_ObjectFactory;

    DESCRIBE(InjectBeanPostProcessor, (Object))
};

} // namespace Corvane

REGISTER(Corvane::InjectBeanPostProcessor, Corvane::Controller{std::string(Corvane::kInjectorName)});

namespace {

void InvokeInitMethod(Object& bean) {
    const ClassInfo* info = ClassInfo::Of(bean);
    if (const auto* init = info ? info->FindMarker<InitMethod>() : nullptr) init->call(bean);
}

std::string SceneBeanName(const Component& component, const SceneBeanController& marker) {
    // The address keeps two scene objects of the same name apart; the node's name alone would
    // clash in AddBeanDefinition.
    if (marker.nameBySceneObject) return fmt::format("SceneObject.{}.{}", component.Name(), fmt::ptr(&component));
    return marker.value.empty() ? QualifiedName(typeid(component)) : marker.value;
}

} // namespace

std::string QualifiedName(std::type_index type) { return boost::core::demangle(type.name()); }

// With a single candidate the qualifier is ignored; with more it must equal one candidate's bean
// name. If beans A and B share an interface, the qualifier "B" supplies B, and an empty one
// throws.
Ref<Object> SimpleObjectFactory::GetBean(const std::string& name, std::string_view qualifier) {
    const std::vector<std::string> candidates = NamesWithInterface(name);
    if (candidates.size() < 2) return Supply(candidates.empty() ? name : candidates.front());
    if (qualifier.empty()) throw CorvaneException("there are 2 or more candidate beans for type: {}", name);
    if (std::ranges::count(candidates, qualifier) == 0) {
        throw CorvaneException("there are no candidate beans with qualifier name: {} bean name: {}", qualifier, name);
    }
    return Supply(std::string(qualifier));
}

std::vector<Ref<Object>> SimpleObjectFactory::GetBeansByInterface(const std::string& name) {
    std::vector<Ref<Object>> beans;
    // A role that nobody plays here is an empty list, as that of a controller that only some scenes hold.
    for (const std::string& candidate : NamesWithInterface(name)) beans.push_back(Supply(candidate));
    return beans;
}

std::vector<std::string> SimpleObjectFactory::NamesWithInterface(const std::string& interfaceName) const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_Beans) {
        if (entry.interfaceName == interfaceName) names.push_back(name);
    }
    return names;
}

// A shared bean may be returned before its init method has run, while a prototype comes back
// injected and initialised. Prototypes must not inject each other in a circle, as each would make
// the next without end.
Ref<Object> SimpleObjectFactory::Supply(const std::string& name) {
    const Entry* entry = m_Beans.Find(name);
    if (!entry) throw CorvaneException("bean doesn't exist in context with name: {}", name);
    const bool isShared = entry->definition.scope == Corvane::Scope::Singelton;
    return isShared ? entry->bean : ConfigureBean(name, Create(entry->definition));
}

void SimpleObjectFactory::AddBeanDefinition(BeanDefinition definition) {
    // Copied, because the definition that holds it is moved into the entry below.
    const std::string name = definition.beanName;
    if (const Entry* existing = m_Beans.Find(name)) {
        if (existing->definition.recipe && definition.recipe) {
            throw CorvaneException("recipe with that name already exists: {}", name);
        }
        throw CorvaneException("beanDefinition with name: {} already exist", name);
    }
    // A definition without a class, as for a recipe, gets an empty interface name and is found by
    // its bean name alone. For MadeBy that is the qualified name of the type its method returns.
    const auto* interface = definition.beanClass ? definition.beanClass->FindMarker<FirstInterface>() : nullptr;
    m_Beans.Add(name, {std::move(definition), interface ? QualifiedName(interface->type) : ""});
}

Ref<Object> SimpleObjectFactory::Create(const BeanDefinition& definition) {
    if (!definition.recipe && !(definition.beanClass && definition.beanClass->create)) {
        throw CorvaneException("bean hasn't default constructor: {}", definition.beanName);
    }
    const auto bean = definition.recipe ? definition.recipe() : definition.beanClass->create();
    if (!bean) {
        throw CorvaneException("error in creation bean, can't find suitable constructor for: {}", definition.beanName);
    }
    // Entries hold only a Ref, so this list carries the factory's ownership of what it made,
    // prototypes included.
    return m_Created.emplace_back(bean);
}

void SimpleObjectFactory::CreateBeans() {
    for (auto& [name, entry] : m_Beans) {
        if (entry.bean) throw CorvaneException("bean has already existed with same name: {}", name);
        if (entry.definition.scope == Corvane::Scope::Singelton) entry.bean = Create(entry.definition);
    }
    const std::string ownName = QualifiedName(typeid(IObjectFactory));
    // Lets a field inject IObjectFactory. The entry is added after the loop because it has neither
    // a recipe nor a class, so Create would throw on it.
    m_Beans.Add(ownName, {.definition = {ownName}, .bean = this});
    // The injector cannot receive the factory by injection, since it is the one that fills the
    // fields.
    Supply(std::string(Corvane::kInjectorName)).As<Corvane::InjectBeanPostProcessor>()->SetFactory(this);
}

void SimpleObjectFactory::AddMonoBehaviorsToBeans(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        if (!component) continue;
        // OnEnable tests the flag set here; without it this component would stay unwired, as it
        // gets no entry.
        if (const auto late = component.As<FastSceneController>(); late && !late->GetNode().IsActive()) {
            late->SetInactiveOnStart();
            continue;
        }
        const ClassInfo* info = ClassInfo::Of(*component);
        const auto* marker = info ? info->FindMarker<SceneBeanController>() : nullptr;
        if (!marker) continue;
        const std::string name = SceneBeanName(*component, *marker);
        if (m_Beans.Contains(name)) throw CorvaneException("bean with name: {} already exists in context", name);
        AddBeanDefinition({.beanName = name, .beanClass = info, .context = marker->context});
        // The definition keeps the default shared scope, so Supply hands out this very component
        // and never calls Create for it.
        m_Beans.At(name).bean = component;
    }
}

// Definitions that ApplicationContext adds keep the default GlobalContext, so clearing
// SceneContext leaves them in place. The kept entries move to a new map, so nothing is erased from
// the map being walked.
void SimpleObjectFactory::ClearBeansFromContext(BeanContext context) {
    OrderedMap<std::string, Entry> remaining;
    for (auto& [name, entry] : m_Beans) {
        if (entry.definition.context != context) remaining.Add(name, std::move(entry));
    }
    m_Beans = std::move(remaining);
}

// Searched anew at each ConfigureBeans, because the stored beans change with the scene and a
// component may be a post-processor too.
void SimpleObjectFactory::FindPostProcessors() {
    m_OrderedPostProcessors.clear();
    m_PostProcessors.clear();
    for (const auto& [name, entry] : m_Beans) {
        const auto processor = entry.bean.As<IBeanPostProcessor>();
        if (processor) (processor.As<IOrdered>() ? m_OrderedPostProcessors : m_PostProcessors).push_back(processor);
    }
    // The injector's order of -100 puts it ahead of a processor with order 0; equal orders keep
    // the sequence in which they were found.
    std::ranges::stable_sort(m_OrderedPostProcessors, {}, [](const Ref<IBeanPostProcessor>& processor) {
        return processor.As<IOrdered>()->Order();
    });
}

// Without chainsOrdered, the result of an ordered processor is dropped and the next one gets the
// same object; the unordered ones chain in both cases. ConfigureBeans passes false and
// ConfigureBean true.
Ref<Object> SimpleObjectFactory::PostProcess(Step step, Ref<Object> bean, const std::string& name,
                                             bool chainsOrdered) const {
    for (const auto& processor : m_OrderedPostProcessors) {
        const Ref<Object> result = (*processor.*step)(bean, name);
        if (chainsOrdered) bean = result;
    }
    for (const auto& processor : m_PostProcessors) bean = (*processor.*step)(bean, name);
    return bean;
}

// Three full passes, so that an init method finds the fields of the other stored beans filled,
// though their own init methods may still be to come. A global bean goes through this again at
// each later scene, so its init method must bear repeated calls.
void SimpleObjectFactory::ConfigureBeans() {
    FindPostProcessors();
    const auto postProcessAll = [this](Step step) {
        for (auto& [name, entry] : m_Beans) {
            if (entry.bean) entry.bean = PostProcess(step, entry.bean, name, false);
        }
    };
    postProcessAll(&IBeanPostProcessor::PostProcessBeforeInitialization);
    for (const auto& [name, entry] : m_Beans) {
        if (entry.bean) InvokeInitMethod(*entry.bean);
    }
    postProcessAll(&IBeanPostProcessor::PostProcessAfterInitialization);
}

// Uses the processor lists that the last ConfigureBeans left; before the first one they are empty
// and nothing would be injected.
Ref<Object> SimpleObjectFactory::ConfigureBean(const std::string& name, Ref<Object> bean) {
    bean = PostProcess(&IBeanPostProcessor::PostProcessBeforeInitialization, bean, name, true);
    InvokeInitMethod(*bean);
    return PostProcess(&IBeanPostProcessor::PostProcessAfterInitialization, bean, name, true);
}

} // namespace qb
