#include "content/content_check.hpp"
#include "engine/core/xml.hpp"
#include "tutorial/tutorial_data.hpp"

namespace qb {
namespace {

constexpr std::array kLessonScenes{"Scenes/Meta/Tutorial", "Scenes/Core/Tutorial"};
constexpr std::array kItemFields{"itemKey", "key", "pairKey", "itemToCreate", "itemToInteract", "producerKey"};

const XmlElement* ChildWithTag(const XmlElement& node, std::string_view tag) {
    const auto found = std::ranges::find(node.children, tag, &XmlElement::tag);
    return found == node.children.end() ? nullptr : &*found;
}

/// The nodes below that carry a component of this tag, in order.
std::vector<const XmlElement*> NodesWith(const XmlElement& parent, std::string_view tag) {
    std::vector<const XmlElement*> nodes;
    for (const XmlElement& child : parent.children) {
        if (child.tag == "Node" && ChildWithTag(child, tag)) nodes.push_back(&child);
    }
    return nodes;
}

void Walk(const XmlElement& element, const std::function<void(const XmlElement&)>& visit) {
    visit(element);
    for (const XmlElement& child : element.children) Walk(child, visit);
}

} // namespace

void ContentCheck::CheckLessons() {
    std::set<std::string> lessons;
    for (const std::string scene : kLessonScenes) {
        const File file{scene, Resources().Read(scene).value_or("")};
        Expect(!file.text.empty(), scene, "no lessons");
        if (file.text.empty()) continue;
        const XmlElement root = XmlElement::Parse(file.text);
        for (const XmlElement* lesson : NodesWith(root.children.at(0), "TutorialBlock")) {
            const std::string name(lesson->Attribute("name"));
            const Place place = file.Line(lesson->line);
            Expect(lessons.insert(name).second, place, "the lesson " + name + " is named twice");
            const auto steps = NodesWith(*lesson, "TutorialState");
            for (std::size_t i = 0; i < steps.size(); ++i) {
                const auto id = ChildWithTag(*steps[i], "TutorialState")->Attribute("id");
                Expect(id == std::to_string(i), file.Line(steps[i]->line),
                       fmt::format("{}: the ids of steps run from 0 in order", name));
            }
            Walk(*lesson, [&](const XmlElement& element) {
                for (const char* field : kItemFields) {
                    if (const auto key = element.Attribute(field); !key.empty()) {
                        ExpectItem(GIKey::Parse(key), file.Line(element.line));
                    }
                }
                if (element.tag != "completeInfo" || element.Attribute("justNextState") != "false") return;
                const int step = std::atoi(std::string(element.Attribute("certainStep")).c_str());
                Expect(step >= 0 && step < std::ssize(steps), file.Line(element.line),
                       fmt::format("{}: no step {}", name, step));
            });
        }
    }
    // What the first lessons are written for.
    OpenBalance("DefaultField", [this](const File& field) {
        std::map<std::string, int> free;
        for (const std::string_view line : SplitTrimmed(field.text, '\n')) {
            for (const std::string_view cell : SplitTrimmed(line, ',')) ++free[std::string(cell)];
        }
        Expect(free["Tools1"] >= 2 && free["Toolbox1"] >= 1, field.Line(1),
               "the first lessons need two free Tools1 and a free Toolbox1");
    });
    Open("story0", "TasksCSV", [this](const File& orders) {
        Expect(std::ranges::count(orders.text, '\n') >= 2 + 4, orders.Line(1), "the first lessons need orders 0 to 3");
    });
    Open("story0", "_RoomConfig", [this](const File& room) {
        Expect(room.text.find("roName=\"Crates\"") != std::string::npos, room.name,
               "the first delivery's lesson points at the object Crates");
    });
    const auto migration = Resources().Load<AllBrigesConfig>("Migrations/Tutorial");
    const auto list = migration ? std::dynamic_pointer_cast<TutorialBrige>(migration->binaryBrigeConfig) : nullptr;
    const std::set<std::string> listed =
        list ? std::set(list->blocks.begin(), list->blocks.end()) : std::set<std::string>();
    Expect(listed == lessons, "Migrations/Tutorial", "the migration must list every lesson of both scenes");
}

} // namespace qb
