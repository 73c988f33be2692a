/*
 * Turns XML files into node trees, keeps them by path and clones them into the scene. LoadTemplate
 * looks in g_Library first; on a miss, a TemplateBuilder walks the elements, adding nodes and
 * components at once but queuing component fields in m_Pending. After the walk, ReadFields works
 * through that queue with a LinkResolver, which may call LoadTemplate again for other templates.
 * What is applied later overrides what came earlier, so the order of the walk decides the result.
 */
#include "engine/scene/templates.hpp"

#include <map>
#include <unordered_map>

#include "engine/core/assets.hpp"
#include "engine/core/class_info.hpp"
#include "engine/core/parse.hpp"
#include "engine/core/run_state.hpp"
#include "engine/core/xml.hpp"
#include "engine/scene/node_attributes.hpp"
#include "engine/scene/scene_tree.hpp"

namespace engine {
namespace {

// Both maps must keep their elements in place while they grow: the builder holds references to an
// XmlElement while further files are parsed, and LoadTemplate holds an iterator across nested
// loads. A std::map guarantees this.
struct Library {
    std::map<std::string, XmlElement, std::less<>> files;
    std::map<std::string, std::shared_ptr<Node>, std::less<>> templates;
};
RunState<Library> g_Library;

const XmlElement& ReadFile(std::string_view path) {
    auto& files = g_Library->files;
    if (const auto found = files.find(path); found != files.end()) return found->second;
    const auto text = Resources().Read(path);
    if (!text) throw Error("there is no template \"{}\"", path);
    try {
        return files.emplace(path, XmlElement::Parse(*text)).first->second;
    } catch (const Error& error) {
        throw Error("{}.xml: {}", path, error.what());
    }
}

/// A line of a file, for error messages.
struct Place {
    std::string_view file;
    int line;

    template <class Function>
    void Blame(Function&& function) const {
        try {
            function();
        } catch (const std::exception& exception) {
            throw Error("{}.xml:{}: {}", file, line, exception.what());
        }
    }
};

Ref<Node> FindNode(const Node& from, std::string_view path) {
    const Ref<Node> node = from.Find(path);
    if (!node) throw Error("{} has no node \"{}\"", from.Path(), path);
    return node;
}

/// "@Body/Icon" and "@../Title" start at the component's node, "@/Canvas" at the root, and "@" is the node itself.
/// Any other text is the path of a template.
class LinkResolver final : public ILinkResolver {
public:
    LinkResolver(const Node& root, const Node& holder) : m_Root(root), m_Holder(holder) {}

    // A link names only a node; `accepts` decides whether it yields that node or the first fitting
    // one of its components.
    Object& Resolve(std::string_view link, Filter accepts) const override {
        const bool isTemplate = !link.starts_with('@');
        Node& node =
            *(isTemplate ? LoadTemplate(link) : FindNode(link.starts_with("@/") ? m_Root : m_Holder, link.substr(1)));
        if (accepts(node)) return node;
        for (const auto& component : node.OwnedComponents()) {
            if (accepts(*component)) return *component;
        }
        throw Error("\"{}\" lacks the component that the link needs", link);
    }

private:
    const Node& m_Root;
    const Node& m_Holder;
};

/// Builds one template. Nodes and components are made as the files are walked, bases first; fields are read only
/// afterwards, when everything that a link can name exists.
class TemplateBuilder {
public:
    explicit TemplateBuilder(Node& root) : m_Root(root) {}

    void ApplyFile(Node& node, std::string_view path) {
        // Only files still being walked count. One file may be included twice in succession, but
        // if a includes b and b includes a, the second a is refused instead of recursing without
        // end.
        if (std::ranges::count(m_OpenFiles, path) > 0) throw Error("\"{}\" includes itself", path);
        m_OpenFiles.push_back(path);
        ApplyElement(node, ReadFile(path));
        m_OpenFiles.pop_back();
    }

    void ReadFields() const {
        for (const PendingFields& pending : m_Pending) {
            // A component that a later element removed leaves its entry behind with an empty Ref.
            if (!pending.component) continue;
            const LinkResolver links(m_Root, pending.component->GetNode());
            pending.place.Blame([&] { ReadObject(*pending.component, pending.fields, {true, nullptr, &links}); });
        }
    }

private:
    struct PendingFields {
        Ref<Component> component;
        Value::Members fields;
        Place place;
    };
    /// An attribute that a template offers to those who use it, and the "Child/Path:target" that it sets.
    struct Parameter {
        Ref<Node> node;
        std::string_view name, target;
    };

    // Needs an open file: the innermost one is the file that holds the element.
    Place PlaceOf(const XmlElement& element) const { return {m_OpenFiles.back(), element.line}; }

    void ApplyElement(Node& node, const XmlElement& element) {
        const Place place = PlaceOf(element);
        // The base comes first so that this element can change what it made. The element's own
        // attributes follow its children, because they may name a parameter, component or node
        // that those add, and so that they win over the children's fields.
        if (const auto base = element.Attribute("from"); !base.empty()) place.Blame([&] { ApplyFile(node, base); });
        for (const XmlElement& child : element.children) ApplyChild(node, child);
        place.Blame([&] {
            for (const auto& [name, value] : element.attributes) {
                if (name != "name" && name != "from" && name != "margin") SetAttribute(node, name, value, place);
            }
            // Margins depend on the pivot, so they come last.
            if (const auto* margin = element.attributes.Find("margin")) SetNodeAttribute(node, "margin", *margin);
        });
    }

    void ApplyChild(Node& node, const XmlElement& child) {
        const Place place = PlaceOf(child);
        if (child.tag == "Node") {
            Ref<Node> target;
            place.Blame([&] { target = FindOrAddChild(node, child.Attribute("name")); });
            // Removing a node that is not there is no error: FindOrAddChild has just made one,
            // which goes at once.
            if (child.Attribute("remove") == "true") return SceneTree::DestroyNow(*target);
            ApplyElement(*target, child);
        } else if (child.tag == "Include") {
            // An include is merged into this node itself; it does not become a child.
            place.Blame([&] { ApplyFile(node, child.Attribute("from")); });
        } else if (child.tag == "Param") {
            m_Parameters[&node].push_back({node, child.Attribute("name"), child.Attribute("to")});
        } else {
            place.Blame([&] { ApplyComponent(node, child, place); });
        }
    }

    static Ref<Node> FindOrAddChild(Node& node, std::string_view path) {
        if (path.empty()) throw Error("a node needs a name");
        if (const Ref<Node> existing = node.Find(path)) return existing;
        // For "Body/Icon" nameStart is 5: the parent is looked up as "Body/" and gets a child
        // "Icon". Without a slash, npos + 1 wraps to 0, so the parent path is empty and the whole
        // path is the name. Only the last step is created; a missing parent throws.
        const std::size_t nameStart = path.rfind('/') + 1;
        return FindNode(node, path.substr(0, nameStart))->AddChild(std::string(path.substr(nameStart)));
    }

    static Ref<Component> FindOrAddComponent(Node& node, std::string_view className) {
        // Naming a class again changes the component that is there instead of adding a second. The
        // exact class counts, not a base class.
        for (const auto& component : node.OwnedComponents()) {
            if (ClassInfo::Of(*component)->name == className) return component;
        }
        const ClassInfo* info = ClassInfo::Find(className);
        // An unknown class, one without a create function and one that is no Component all end as
        // null, and so in the same error.
        const auto component = std::dynamic_pointer_cast<Component>(info && info->create ? info->create() : nullptr);
        if (!component) throw Error("there is no component \"{}\"", className);
        node.Attach(component);
        return component;
    }

    void ApplyComponent(Node& node, const XmlElement& element, Place place) {
        const Ref<Component> component = FindOrAddComponent(node, element.tag);
        if (element.Attribute("remove") == "true") return SceneTree::DestroyNow(*component);
        SetFields(component, element.ToMembers(), place);
    }

    void SetFields(const Ref<Component>& component, Value::Members fields, Place place) {
        // The enabled state is set during the walk and taken out of the fields, so ReadObject
        // never sees it and the last value given wins.
        std::erase_if(fields, [&](const auto& field) {
            if (field.first == "enabled") component->SetEnabled(ParseBool(field.second.AsText()));
            return field.first == "enabled";
        });
        // An overridden attribute is never read: what it names may no longer be there.
        std::vector<std::size_t>& earlierOnes = m_PendingOf[component.Get()];
        for (const std::size_t index : earlierOnes) {
            PendingFields& earlier = m_Pending[index];
            // The map is keyed by address, which a new component may get after another was
            // destroyed; comparing the Refs keeps their entries apart.
            if (earlier.component != component) continue;
            // With color and size queued earlier and color given now, the earlier entry keeps only
            // size. Names that start with "$" stay in every entry, and are read oldest first.
            std::erase_if(earlier.fields, [&](const auto& field) {
                return !field.first.starts_with('$') &&
                       std::ranges::count(fields, field.first, &Value::Members::value_type::first) > 0;
            });
        }
        // An index stays right when m_Pending grows and moves its entries; a pointer would not.
        earlierOnes.push_back(m_Pending.size());
        m_Pending.push_back({component, std::move(fields), place});
    }

    /// `name` is one of the node's own attributes, a parameter, or "Component.field".
    void SetAttribute(Node& node, std::string_view name, std::string_view value, Place place) {
        if (SetNodeAttribute(node, name, value)) return;
        // The last dot parts class from field, and a component not yet on the node is added. A
        // name with a dot therefore never reaches the parameters.
        if (const std::size_t dot = name.rfind('.'); dot != name.npos) {
            return SetFields(FindOrAddComponent(node, name.substr(0, dot)),
                             {{std::string(name.substr(dot + 1)), value}}, place);
        }
        bool isKnown = false;
        const auto offered = m_Parameters.find(&node);
        for (const Parameter& parameter : offered == m_Parameters.end() ? kNoParameters : offered->second) {
            // Entries of a destroyed node that had the same address are passed over. The loop goes
            // on after a match, so several Params of one name can pass the value to several
            // targets.
            if (parameter.node != &node || parameter.name != name) continue;
            const std::size_t colon = parameter.target.find(':');
            if (colon == parameter.target.npos) throw Error("the parameter \"{}\" needs to=\"Path:target\"", name);
            // With to="Body/Label:Text.text" the node Body/Label gets the value as its attribute
            // "Text.text". The target may also be a parameter that this node offers, which passes
            // the value further.
            SetAttribute(*FindNode(node, parameter.target.substr(0, colon)), parameter.target.substr(colon + 1), value,
                         place);
            isKnown = true;
        }
        if (!isKnown) throw Error("{} has no attribute or parameter \"{}\"", node.Path(), name);
    }

    Node& m_Root;
    std::vector<std::string_view> m_OpenFiles;
    std::vector<PendingFields> m_Pending;
    /// Where each component's entries are in `m_Pending`, for a template can hold thousands of components.
    std::unordered_map<const Component*, std::vector<std::size_t>> m_PendingOf;
    /// By the node that offers them.
    std::unordered_map<const Node*, std::vector<Parameter>> m_Parameters;
    static inline const std::vector<Parameter> kNoParameters;
};

} // namespace

Ref<Node> LoadTemplate(std::string_view path) {
    auto& templates = g_Library->templates;
    if (const auto found = templates.find(path); found != templates.end()) return found->second;

    const std::string_view name = ReadFile(path).Attribute("name");
    // Without a name attribute, "Scenes/Main" gives a root named "Main".
    const auto root = std::make_shared<Node>(std::string(name.empty() ? path.substr(path.rfind('/') + 1) : name));
    TemplateBuilder builder(*root);
    builder.ApplyFile(*root, path);
    // Listed before its fields are read, so that templates may link to each other.
    const auto entry = templates.emplace(path, root).first;
    try {
        builder.ReadFields();
    } catch (const Error&) {
        // The iterator is still good after nested loads, because insertions into a map invalidate
        // none. Without the erase, the next request would get a tree whose fields were only partly
        // read.
        templates.erase(entry);
        throw;
    }
    return root;
}

Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent) {
    return SceneTree::Clone(*original, parent ? *parent : SceneTree::Get().SceneRoot());
}

} // namespace engine
