/*
 * Wires objects outside the scene's common wiring: controllers inactive at its start, and copies
 * of templates.
 */
#include "framework/injection/scene_beans.hpp"

#include "framework/injection/application_context.hpp"

namespace qb {

REGISTER(SceneBeanContainerForTemplates);

void FastSceneController::OnEnable() {
    // A controller that was active at the start never got the flag and stops here.
    if (!m_IsInactiveOnStart || m_AlreadyConfigure) return;
    ApplicationContext::GetContext()->ConfigureObject(this);
    m_AlreadyConfigure = true;
}

void CorvaneUtils::Configure(Component& copy) {
    const auto context = ApplicationContext::GetContext();
    if (!context) return;
    context->ConfigureObject(copy);
    const auto container = copy.GetComponent<SceneBeanContainerForTemplates>();
    if (!container) return;
    // The root was wired whatever its markers; on the listed nodes, components without a bean
    // marker are skipped.
    for (const Ref<Node>& node : container->GetBeanList()) {
        for (const auto& component : node->GetComponents<Component>()) {
            const ClassInfo* info = ClassInfo::Of(*component);
            if (info && info->FindMarker<SceneBeanController>()) context->ConfigureObject(component);
        }
    }
}

} // namespace qb
