/*
 * Checks the tutorial lessons of two scenes from their XML text, without playing them.
 * CheckLessons parses a scene, gathers its lessons and their steps with NodesWith, and hands each
 * step to CheckLessonStep, which judges the order and mix of the components WalkActive reports. A
 * second walk over the whole lesson, inactive nodes included, checks the texts, items and step
 * numbers it refers to. The names from both scenes collect in one set, which must match the
 * migration's list at the end.
 */
#include "content/content_check.hpp"
#include "engine/core/xml.hpp"
#include "tutorial/tutorial_data.hpp"

namespace qb {
namespace {

// These strings are also the keys of kBoundTo. A scene spelled differently there would have its
// own bound components reported as misplaced.
constexpr std::array kLessonScenes{"Scenes/Meta/Tutorial", "Scenes/Core/Tutorial"};
constexpr std::array kItemFields{"itemKey", "key", "pairKey", "itemToCreate", "itemToInteract", "producerKey"};

const XmlElement* ChildWithTag(const XmlElement& node, std::string_view tag) {
    const auto found = std::ranges::find(node.children, tag, &XmlElement::tag);
    return found == node.children.end() ? nullptr : &*found;
}

/// The nodes below that carry a component of this tag, in order.
std::vector<const XmlElement*> NodesWith(const XmlElement& parent, std::string_view tag) {
    // The pointers lead into the parsed tree, so the root must outlive them.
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

/// What a step finds of its own: the components of its active nodes, in hierarchy order.
void WalkActive(const XmlElement& node, const std::function<void(const XmlElement&)>& visit) {
    for (const XmlElement& child : node.children) {
        if (child.tag != "Node") {
            // A node switched off hides its whole subtree. Any other value of "active" counts as
            // on, and the attribute of the node the walk starts from is not looked at.
            visit(child);
        } else if (child.Attribute("active") != "false") {
            WalkActive(child, visit);
        }
    }
}

bool IsExit(std::string_view tag) {
    // The odd endings match tags as the scenes spell them, such as TutorialValidateFieldListenner
    // in kStartOnly. With the usual spelling alone, such a listener would be taken for a part of
    // the step.
    return tag.ends_with("Listener") || tag.ends_with("Listner") || tag.ends_with("Listenner") ||
           tag == "TutorialSkipper";
}

/// Listeners that look once, at the start of their step.
constexpr std::array kStartOnly{"TutorialAlreadyActiveListener",       "TutorialEvetListener",
                                "TutorialListenerIsCompletedTask",     "MirrorTaskReadyListener",
                                "TutorialReturnToCoreListener",        "TutorialValidateFieldListenner",
                                "TutorialWaitDailyTasksEnableListener"};
constexpr std::array kArrows{"TutorialArrowClicker", "TutorialArrowClickerGI", "TutorialArrowDraggerGIPair"};
/// What needs a controller that only one of the scenes has.
const std::map<std::string_view, std::vector<std::string_view>> kBoundTo{
    {"Scenes/Meta/Tutorial", {"TutorialBlockActivatorRoomCompleted", "MirrorTaskReadyListener"}},
    {"Scenes/Core/Tutorial",
     {"TaskCondition", "TutorialTaskBecomesReadyListener", "TutorialInventoryConditionsListener",
      "TutorialWaitDailyTasksEnableListener"}},
};

template <class List>
bool Lists(const List& list, std::string_view tag) {
    // The tag is a string_view, so the const char* arrays are compared by their text and not by
    // address.
    return std::ranges::find(list, tag) != std::ranges::end(list);
}

} // namespace

// Needs a step that holds a TutorialState, as those from NodesWith do. One walk in hierarchy order
// gathers flags, and each rule is judged after it, so a broken rule is reported once per step.
void ContentCheck::CheckLessonStep(const File& file, const std::string& lesson, const XmlElement& step, bool isLast) {
    const Place place = file.Line(step.line);
    bool exitSeen = false, partAfterExit = false, hasArrow = false, laterExit = false, startOnly = false;
    bool hintAtEnd = false;
    WalkActive(step, [&](const XmlElement& component) {
        const std::string_view tag = component.tag;
        if (!tag.starts_with("Tutorial") && !tag.ends_with("Listener")) return;
        // The state describes the step itself. Counted as a part, it would break the order rule
        // whenever it stood after a listener.
        if (tag == "TutorialState") return;
        if (IsExit(tag)) {
            exitSeen = true;
            (Lists(kStartOnly, tag) ? startOnly : laterExit) = true;
            return;
        }
        // An arrow, a hinter and then a listener pass. With the listener between the other two,
        // exitSeen is already set when the hinter comes, and the step is reported.
        partAfterExit = partAfterExit || exitSeen;
        hasArrow = hasArrow || Lists(kArrows, tag);
        hintAtEnd = hintAtEnd || (tag == "TutorialHinter" && component.Attribute("showAtStart") == "false");
    });
    Expect(!partAfterExit, place, lesson + ": the listeners and skippers of a step come after its parts");
    // A step with TutorialReturnToCoreListener alone fails, since it could miss its one look.
    // Adding a TutorialSkipper, which is not in kStartOnly, sets laterExit and passes. A step
    // without any exit passes too.
    Expect(!startOnly || laterExit, place, lesson + ": a listener that looks only at the start needs another way on");
    Expect(!(isLast && hintAtEnd), place, lesson + ": a hint at the end of the last step would vanish at once");
    const auto delay =
        step.children.empty() ? std::string_view() : ChildWithTag(step, "TutorialState")->Attribute("initDelay");
    // No delay passes, and so does "0"; "-1" fails once the step has an arrow or an exit. atof
    // needs a terminated string, hence the copy.
    Expect(!(hasArrow || exitSeen) || delay.empty() || std::atof(std::string(delay).c_str()) >= 0, place,
           lesson + ": a step with an arrow or a listener waits at least for the end of the frame");
}

void ContentCheck::CheckLessons() {
    std::set<std::string> lessons;
    for (const std::string scene : kLessonScenes) {
        // A scene that cannot be read becomes empty text, so both cases are reported alike and
        // skipped before the parser sees them.
        const File file{scene, Resources().Read(scene).value_or("")};
        Expect(!file.text.empty(), scene, "no lessons");
        if (file.text.empty()) continue;
        const XmlElement root = XmlElement::Parse(file.text);
        for (const XmlElement* lesson : NodesWith(root.children.at(0), "TutorialBlock")) {
            const std::string name(lesson->Attribute("name"));
            const Place place = file.Line(lesson->line);
            Expect(lessons.insert(name).second, place, "the lesson " + name + " is named twice");
            const auto steps = NodesWith(*lesson, "TutorialState");
            // The id must equal the step's position among the nodes with a TutorialState. With ids
            // 0, 1, 3 the third step is reported, because i is 2 there.
            for (std::size_t i = 0; i < steps.size(); ++i) {
                const XmlElement& state = *ChildWithTag(*steps[i], "TutorialState");
                Expect(state.Attribute("id") == std::to_string(i), file.Line(steps[i]->line),
                       fmt::format("{}: the ids of steps run from 0 in order", name));
                CheckLessonStep(file, name, *steps[i], i + 1 == steps.size());
            }
            // Walk also enters inactive nodes, unlike WalkActive, so a text or an item on a part
            // that starts switched off is still checked.
            Walk(*lesson, [&](const XmlElement& element) {
                for (const char* field : {"text", "hintText"}) {
                    if (const auto key = element.Attribute(field); !key.empty()) {
                        ExpectText(std::string(key), file.Line(element.line));
                    }
                }
                // A tag bound to the other scene is reported: TaskCondition passes in
                // Scenes/Core/Tutorial and fails in Scenes/Meta/Tutorial.
                for (const auto& [other, bound] : kBoundTo) {
                    Expect(other == scene || !Lists(bound, element.tag), file.Line(element.line),
                           fmt::format("{}: {} works only in {}", name, element.tag, other));
                }
                for (const char* field : kItemFields) {
                    if (const auto key = element.Attribute(field); !key.empty()) {
                        ExpectItem(GIKey::Parse(key), file.Line(element.line));
                    }
                }
                // certainStep is checked only where justNextState is "false". A lesson of 4 steps
                // then accepts 0 to 3.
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
        // Counts line breaks and not parsed orders, so a last row without a line break after it
        // does not count.
        Expect(std::ranges::count(orders.text, '\n') >= 2 + 4, orders.Line(1), "the first lessons need orders 0 to 3");
    });
    Open("story0", "_RoomConfig", [this](const File& room) {
        Expect(room.text.find("roName=\"Crates\"") != std::string::npos, room.name,
               "the first delivery's lesson points at the object Crates");
    });
    // If the migration does not load or holds another kind of config, the list stays empty and the
    // comparison below fails as soon as one lesson was found.
    const auto migration = Resources().Load<AllBrigesConfig>("Migrations/Tutorial");
    const auto list = migration ? std::dynamic_pointer_cast<TutorialBrige>(migration->binaryBrigeConfig) : nullptr;
    const std::set<std::string> listed =
        list ? std::set(list->blocks.begin(), list->blocks.end()) : std::set<std::string>();
    // As both sides are sets, order and repeats in the migration do not matter, but a name too
    // many fails just like a missing one.
    Expect(listed == lessons, "Migrations/Tutorial", "the migration must list every lesson of both scenes");
}

} // namespace qb
