/*
 * Turns the markers of registered classes into bean definitions and drives the object factory
 * through the container's first start. Create replaces the current context and sets the scopes to
 * scan; InitContext then registers the definitions, makes their beans, adds the components and
 * wires them together. Later callers reach the same context through GetContext.
 */
#include "framework/injection/application_context.hpp"

namespace qb {
namespace {
RunState<std::unique_ptr<ApplicationContext>> g_Current;
}

Ref<ApplicationContext> ApplicationContext::Create(std::set<std::string> namespaces) {
    *g_Current = std::make_unique<ApplicationContext>();
    // CreateBeans asks for the injector, which is declared in this scope and must be scanned
    // whatever the caller passes.
    namespaces.insert("Corvane");
    GetContext()->m_Namespaces = std::move(namespaces);
    return GetContext();
}

Ref<ApplicationContext> ApplicationContext::GetContext() { return g_Current->get(); }

void ApplicationContext::InitContext(const std::vector<Ref<Component>>& components) {
    for (const ClassInfo* info : ClassInfo::All()) {
        if (!IsScanned(*info)) continue;
        if (const auto* configurator = info->FindMarker<Corvane::Configurator>()) {
            AddConfigurator(*info, *configurator);
        } else if (const auto* controller = info->FindMarker<Corvane::Controller>()) {
            const std::string& name = controller->value;
            m_ObjectFactory.AddBeanDefinition({name.empty() ? QualifiedName(info->type) : name, info});
        }
    }
    // Components come after this call, because CreateBeans throws on an entry that already holds a
    // bean.
    m_ObjectFactory.CreateBeans();
    m_ObjectFactory.AddMonoBehaviorsToBeans(components);
    m_ObjectFactory.ConfigureBeans();
}

bool ApplicationContext::IsScanned(const ClassInfo& info) const {
    const std::size_t scopeEnd = info.name.rfind('.');
    // "Corvane.X" gives "Corvane"; a name without a dot gives "", which the default set holds.
    return m_Namespaces.contains(scopeEnd == std::string::npos ? "" : info.name.substr(0, scopeEnd));
}

void ApplicationContext::AddConfigurator(const ClassInfo& info, const Corvane::Configurator& configurator) {
    // All recipes of a configurator share this one object, and their captures keep it alive.
    const std::shared_ptr<Object> source = ClassInfo::Create(info.name, info.type);
    for (const Corvane::Bean& bean : configurator.beans) {
        BeanDefinition definition{.beanName = QualifiedName(bean.type), .scope = bean.scope};
        if (bean.recipe) {
            definition.recipe = [source, recipe = bean.recipe] { return recipe(*source); };
        } else {
            definition.beanClass = ClassInfo::Find(bean.type);
        }
        m_ObjectFactory.AddBeanDefinition(std::move(definition));
    }
}

} // namespace qb
