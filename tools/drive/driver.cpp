/*
 * Turns calls such as a tap or a wait into input events and frames of a game that runs in this
 * process. A name is looked up among the active nodes, a node gives a point, and points travel as
 * window pixels until Press or Move turns them back into screen points. Every frame goes through
 * Step, which also starts the game, measures frames and begins a new run on request. Painting is
 * separate: Play, Skip and WaitUntil paint once, after their last frame. Hooks and state fields
 * register themselves in two tables that Start and State read.
 */
#include "drive/driver.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/core/unicode.hpp"
#include "engine/input/input.hpp"
#include "engine/net/http.hpp"
#include "engine/platform/image_file.hpp"
#include "engine/platform/process.hpp"
#include "engine/platform/screenshot.hpp"
#include "engine/render/scene_painter.hpp"
#include "engine/render/screen.hpp"
#include "engine/storage/bundle.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/tap_targets.hpp"
#include "engine/ui/text.hpp"
#include "ui/windows/change_screen_roll.hpp"

namespace qb {
namespace {

// In virtual seconds, so about 300 frames.
constexpr double kTapPatience = 5;
// Each step is a move with at least one frame of its own.
constexpr int kDragSteps = 12;
constexpr double kAimSeconds = 0.2;
/// A reveal drags a scroll view at most this often, and by at most this share of the view at a time.
constexpr int kRevealDrags = 12;
constexpr float kRevealReach = 0.4f;
/// How long a scroll view may coast and spring back after a drag.
constexpr double kSettleSeconds = 3;
/// The longest real wait for a server in one frame.
constexpr double kServerPatience = 0.1;

// A local static exists from its first use on. Hooks are built during static initialisation, whose
// order between source files is not fixed, so a plain global might not exist yet.
std::vector<void (*)(Driver&)>& StartHooks() {
    static std::vector<void (*)(Driver&)> hooks;
    return hooks;
}

std::map<std::string, std::function<Value(Driver&)>>& StateFields() {
    static std::map<std::string, std::function<Value(Driver&)>> fields;
    return fields;
}

/// The window that a run stands in for, and where the screen stands in it: bars may frame it.
struct Picture {
    float windowHeight = 0;
    // Counted from the window's bottom left; its min is not zero where bars lie to the left or
    // below.
    Rect screen;
};
RunState<Picture> g_Picture;

/// Window pixels count from the top left, and the screen's from its own bottom left.
Vec2 WindowToScreen(Vec2 pixel) { return Vec2{pixel.x, g_Picture->windowHeight - pixel.y} - g_Picture->screen.min; }
// The inverse of WindowToScreen. With a window 1000 high and a screen that begins 100 above its
// bottom, the screen point (50, 0) is the pixel (50, 900).
Vec2 ScreenToWindow(Vec2 point) {
    const Vec2 fromBelow = point + g_Picture->screen.min;
    return {fromBelow.x, g_Picture->windowHeight - fromBelow.y};
}

// The first test turns away most nodes before a path is built. The added slashes make whole names
// match: "Shop/Close" finds "Main/Shop/Close" but not "BigShop/Close".
bool HasName(const Node& node, std::string_view name) {
    return name.ends_with(node.Name()) && ('/' + node.Path()).ends_with('/' + std::string(name));
}

// Depth first, a parent before its children. An inactive node hides everything below it.
void CollectNodes(const Node& parent, std::string_view name, std::vector<Ref<Node>>& found) {
    for (const auto& child : parent.OwnedChildren()) {
        if (!child->IsActive()) continue;
        if (HasName(*child, name)) found.emplace_back(child);
        CollectNodes(*child, name, found);
    }
}

// Nodes under the kept root come before those of the scene, which decides what FindNode returns
// when both hold the name.
std::vector<Ref<Node>> ActiveNodes(std::string_view name) {
    std::vector<Ref<Node>> found;
    CollectNodes(World::KeptRoot(), name, found);
    CollectNodes(World::SceneRoot(), name, found);
    return found;
}

/// What is no button, an item on the board for one, is tapped in its middle unless the interface covers that.
std::optional<Vec2> PointOn(const Node& node) {
    if (node.GetComponent<IPointerClickHandler>()) return FindTapPoint(node);
    const Vec2 middle = node.WorldRect().Center();
    if (!Screen::WorldRect().Contains(middle)) return std::nullopt;
    const Vec2 point = Screen::FromWorld(middle);
    const Ref<Graphic> hit = GraphicAt(point);
    // A graphic inside the node belongs to it, and one that encloses it is its background; neither
    // counts as a cover.
    const bool isCovered = hit && !hit->GetNode().IsInside(node) && !node.IsInside(hit->GetNode());
    return isCovered ? std::nullopt : std::optional(point);
}

/// The scroll views whose content holds the node, the outermost first.
std::vector<Ref<ScrollRect>> ScrollViewsAround(const Node& node) {
    std::vector<Ref<ScrollRect>> views;
    for (Ref<Node> parent = node.Parent(); parent; parent = parent->Parent()) {
        const Ref<ScrollRect> view = parent->GetComponent<ScrollRect>();
        // A node that sits in the view but outside its content would not move with a drag. The
        // walk goes outwards and inserts at the front, which puts the outermost view first.
        if (view && view->IsEnabled() && view->content && node.IsInside(*view->content))
            views.insert(views.begin(), view);
    }
    return views;
}

/// The part of the view that shows: within the screen, and within every mask around the view, such as a clip that is
/// narrower than a viewport which overhangs it.
Rect ShownBy(const ScrollRect& view) {
    const Ref<Node> viewport = view.viewport ? view.viewport : Ref<Node>(view.GetNode());
    Rect shown = Screen::WorldRect();
    for (Ref<Node> node = viewport; node; node = node->Parent()) {
        // The viewport limits the view even without a mask; the nodes above it do so only when
        // they carry one.
        if (node != viewport && !node->GetComponent<RectMask>() && !node->GetComponent<Mask>()) continue;
        const Rect rect = node->WorldRect();
        shown = {glm::max(shown.min, rect.min), glm::min(shown.max, rect.max)};
    }
    return shown;
}

/// How far the content has to move to bring the node's middle to the middle of the view, along each axis on which the
/// view scrolls and the node is not yet wholly in view (its middle, when it is larger than the view).
Vec2 ShortOfView(const ScrollRect& view, const Node& node) {
    const Rect shown = ShownBy(view);
    const Rect target = node.WorldRect();
    Vec2 shift{0, 0};
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (axis == kAxisX ? !view.horizontal : !view.vertical) continue;
        // With 0 to 100 in view, a node from 90 to 120 fits but sticks out, so it has to move by
        // 50 - 105 = -55. One from -50 to 150 is too large to fit, and its middle at 50 is already
        // in view, so it stays.
        const bool fits = target.Size()[axis] <= shown.Size()[axis];
        const float low = fits ? target.min[axis] : target.Center()[axis];
        const float high = fits ? target.max[axis] : target.Center()[axis];
        if (low < shown.min[axis] || high > shown.max[axis]) shift[axis] = shown.Center()[axis] - target.Center()[axis];
    }
    return shift;
}

// Where rich text is off, tags are ordinary characters that the player sees, so they stay.
std::string WithoutMarkup(const Text& label) {
    if (!label.richText) return label.text;
    std::string text;
    for (const StyledCharacter& character : ParseRichText(label.text, {})) AppendUtf8(text, character.code);
    return text;
}

// The points are in the window pixels that Tap takes, rounded to whole ones.
Value Buttons() {
    Value::List buttons;
    for (const TapTarget& target : ReachableTapTargets()) {
        const Vec2 pixel = ScreenToWindow(target.point);
        buttons.push_back(
            Value::Members{{"path", target.node->Path()}, {"px", std::lround(pixel.x)}, {"py", std::lround(pixel.y)}});
    }
    return buttons;
}

} // namespace

// The wrapper lets both kinds of reader share one table. Names must be unique: emplace keeps the
// first entry and ignores a second.
StateField::StateField(std::string name, Value (*read)()) {
    StateFields().emplace(std::move(name), [read](Driver&) { return read(); });
}

StateField::StateField(std::string name, Value (*read)(Driver&)) { StateFields().emplace(std::move(name), read); }

// Hooks run in the order of registration, which is not fixed between source files, so none may
// rely on one from another file.
StartHook::StartHook(void (*run)(Driver&)) { StartHooks().push_back(run); }

Driver::Driver() {
    // Listens from construction on and not from Start, so the log spans all runs of this driver.
    Log::OnMessage().Subscribe(&m_LogListener, [this](LogLevel level, const std::string& message) {
        m_Log.push_back({level, message});
    });
}

// Ends the run while the log, the temporary folder and the other members still exist.
Driver::~Driver() { Quit(); }

void Driver::SetFlag(const std::string& key, const std::string& value) {
    content.SetValue("flags", "QB Balance - Flags", key, value);
}

void Driver::SetConstant(const std::string& key, const std::string& value) {
    content.SetValue("balance", "QB Balance - Const", key, value);
}

// Only kept here; UseContent hands it over at each start, so it outlasts a single run.
void Driver::SetResource(const std::string& name, std::string bytes) { m_Resources[name] = std::move(bytes); }

Folder Driver::Data() const {
    return Folder(options.setup.dataFolder.empty() ? m_TempData.Root() : options.setup.dataFolder);
}

// Does nothing while the game runs, so other calls can open with it. The hooks come last, when the
// application, the content, the screen, the clock and the random numbers are all set up.
void Driver::Start() {
    if (IsRunning()) return;
    // A copy, so the folder and the id filled in below do not stick in the options, and a changed
    // seed gives a new id at the next start.
    Application::Setup setup = options.setup;
    setup.dataFolder = Data().Root();
    // A random id would make two runs of one script differ.
    if (setup.settings.deviceId.empty()) setup.settings.deviceId = fmt::format("{:032x}", seed);
    m_Application.emplace(setup, device);
    UseContent();
    const Vec2 window(options.width, options.height);
    *g_Picture = {window.y, Screen::FitPicture(window)};
    Screen::SetSize(g_Picture->screen.Size());
    Clock::SetVirtual(now);
    // Each run draws its own random numbers, yet a repeated script draws the same: with seed 1 the
    // runs use 1, 2, 3 and so on.
    Random::Seed(seed + m_Runs++);
    m_Painter = std::make_unique<ScenePainter>();
    for (const auto hook : StartHooks()) hook(*this);
}

void Driver::UseContent() {
    SetPackagedBundlesFolder(content.BundlesFolder());
    for (const auto& [name, bytes] : m_Resources) Resources().Override(name, bytes);
}

// The clock is read while the run still exists, so that the next start goes on from there. The
// painter goes before the application, the reverse of Start.
void Driver::Quit() {
    if (!IsRunning()) return;
    now = Clock::LocalNow();
    m_Painter.reset();
    m_Application.reset();
}

void Driver::Kill() {
    // Has to come before Quit, which destroys the application.
    if (IsRunning()) m_Application->SkipOrderlyQuit();
    Quit();
}

void Driver::Restart(double secondsAway) {
    Quit();
    // Added to the time that Quit has just stored: a run that ends at 12:00 and restarts after
    // 3600 seconds begins at 13:00.
    now = now.AddSeconds(secondsAway);
    Start();
}

// Servers answer in real time, so the virtual clock slows down while one is being waited for.
void Driver::Step(double seconds) {
    // As the game's own loop does between frames: a quit asked for by a signal ends the command, and the run in order.
    if (Process::WasAskedToQuit()) throw Error("the run was asked to quit");
    Start();
    // Content and resources that were set between Start and the first frame still count.
    if (Time::Frame() == 0) UseContent();
    // An ordinary frame waits at most its own length, while a one-second frame of Skip waits at
    // most 0.1 seconds.
    Http::Wait(std::min(seconds, kServerPatience));
    if (!m_FrameCosts) {
        World::RunFrame(seconds);
    } else {
        // Taken after the wait for servers, and in processor time of this thread, so neither
        // waiting nor other threads count.
        const double start = Process::ThreadCpuSeconds();
        World::RunFrame(seconds);
        Paint();
        m_FrameCosts->push_back(Process::ThreadCpuSeconds() - start);
    }
    // Done between frames, because it destroys the application that RunFrame was working in.
    if (World::IsNewRunRequested()) BeginNewRun();
    // After a new run has begun, this sees that run before its first frame.
    if (afterEachFrame) afterEachFrame();
}

void Driver::BeginNewRun() {
    // An orderly quit could save the old state over the data that the game has just erased.
    Kill();
    // This stays in the options, so later starts open this scene too.
    options.setup.scene = "Start";
    Start();
}

// The list comes from the run's painter, which Quit destroys, so do not keep the reference beyond
// the run.
const DrawList& Driver::Paint() {
    Start();
    return m_Painter->Paint();
}

void Driver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Step(kFrameSeconds);
}

// Rounds up to whole frames: 0.02 seconds are 1.2 frames, so two are run. Zero runs none but still
// paints.
void Driver::Play(double seconds) {
    Frames(static_cast<int>(std::ceil(seconds / kFrameSeconds)));
    Paint();
}

// The last frame takes the rest: 2.5 seconds become frames of 1, 1 and 0.5, where Play would run
// about 150.
void Driver::Skip(double seconds) {
    for (; seconds > 0; seconds -= 1) Step(std::min(seconds, 1.0));
    Paint();
}

// The condition is tested before the first frame, so one that already holds costs none. Patience
// counts virtual time. A frame may replace the whole run, so a condition should look up its nodes
// afresh.
void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double patience) {
    Start();
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited >= patience) throw Error("waited {} seconds in vain for {}", patience, what);
        Step(kFrameSeconds);
    }
    Paint();
}

Ref<Node> Driver::Wait(std::string_view name) {
    WaitUntil([&] { return static_cast<bool>(FindNode(name)); }, name);
    return FindNode(name);
}

void Driver::WaitGone(std::string_view name) {
    WaitUntil([&] { return !FindNode(name); }, fmt::format("{} to go", name));
}

void Driver::WaitScene(std::string_view scene) {
    WaitUntil([&] { return World::SceneName() == scene; }, fmt::format("the scene {}", scene));
}

double Driver::MeasureFrame() {
    return MeasureFrames([this] { Frames(); }).front();
}

std::vector<double> Driver::MeasureFrames(const std::function<void()>& action) {
    m_FrameCosts.emplace();
    action();
    // Hands over the costs and ends the measuring at once; from then on Step no longer paints each
    // frame.
    return *std::exchange(m_FrameCosts, std::nullopt);
}

// Runs at least one frame, and more while events are queued, so a call returns only when the game
// has taken its input.
void Driver::DeliverInput() {
    do {
        Step(kFrameSeconds);
    } while (Input::HasPending());
}

std::optional<Vec2> Driver::TapPoint(std::string_view name) {
    Start();
    // A tap while the curtain moves may begin on a button of the scene and end on the curtain.
    const bool curtained = ChangeScreenRoll::IsDrawn();
    // Tries each node of that name in turn, so a covered one does not hide another that is free.
    for (const Ref<Node>& node : ActiveNodes(name)) {
        if (curtained && node->Path().starts_with("Canvas/")) continue;
        if (const auto point = PointOn(*node)) return ScreenToWindow(*point);
    }
    return std::nullopt;
}

void Driver::Tap(std::string_view name) {
    try {
        WaitUntil([&] { return CanTap(name); }, name, kTapPatience);
    } catch (const Error&) {
        // Replaces the general message of the wait with the reason: the node is absent, or it is
        // there but out of reach.
        if (!FindNode(name)) throw Error("there is no active node {}", name);
        throw Error("no tap reaches {}", name);
    }
    // No frame has run since the condition held, so the point still exists.
    Tap(*TapPoint(name));
}

// Press and Release each run a frame, so the game never gets both in the same one.
void Driver::Tap(Vec2 pixel) {
    Press(pixel);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // A drag over 120 pixels moves 10 at a time, and the last step lands exactly on the target.
    for (int step = 1; step <= kDragSteps; ++step) Move(from + (to - from) * (static_cast<float>(step) / kDragSteps));
    // A hand that aims comes to rest before it lets go; the board takes anything quicker for a flick.
    Play(kAimSeconds);
    Release();
}

void Driver::Reveal(std::string_view name) { Reveal(Wait(name)); }

void Driver::Reveal(const Ref<Node>& node) {
    Start();
    const std::string name = node->Path();
    const std::vector<Ref<ScrollRect>> views = ScrollViewsAround(*node);
    if (views.empty()) throw Error("{} is in no scroll view", name);
    // An inner view can be dragged only where it shows, so the outer ones have to bring it into
    // view first.
    for (const Ref<ScrollRect>& view : views) {
        for (int drag = 0;; ++drag) {
            const Vec2 shift = ShortOfView(*view, *node);
            if (shift == Vec2{0, 0}) break;
            if (drag == kRevealDrags) throw Error("{} does not scroll {} into view", view->GetNode().Path(), name);
            const Rect shown = ShownBy(*view);
            const Vec2 reach = shown.Size() * kRevealReach;
            // In a view 500 high the reach is 200, so a shift of 600 is cut to 200. The pointer
            // then goes from 100 on one side of the middle to 100 on the other and stays within
            // the view.
            const Vec2 stroke = glm::clamp(shift, -reach, reach);
            const Vec2 before = PixelOf(node->WorldRect().Center());
            Drag(PixelOf(shown.Center() - stroke / 2.0f), PixelOf(shown.Center() + stroke / 2.0f));
            SettleScroll(*view);
            // Less than a pixel of movement means that further drags would not help, so it fails
            // here and not after the last of them.
            if (glm::distance(before, PixelOf(node->WorldRect().Center())) < 1)
                throw Error("{} scrolls no further towards {}", view->GetNode().Path(), name);
        }
        // A view that does not scroll along an axis asks for no shift there, so the loop can end
        // with the node still out of view.
        if (!ShownBy(*view).Contains(node->WorldRect().Center()))
            throw Error("{} lies beside {}, across the way it scrolls", name, view->GetNode().Path());
    }
}

void Driver::SettleScroll(const ScrollRect& view) {
    Vec2 last = PixelOf(view.content->WorldRect().min);
    WaitUntil(
        [&] {
            const Vec2 now = PixelOf(view.content->WorldRect().min);
            return glm::distance(std::exchange(last, now), now) < 0.05f && !view.IsDragging();
        },
        "the scroll view to come to rest", kSettleSeconds);
}

void Driver::Press(Vec2 pixel) {
    Start();
    // The move is queued before the press, so the press lands on the new spot.
    Input::MovePointer(WindowToScreen(pixel));
    Input::PressPointer();
    DeliverInput();
}

void Driver::Move(Vec2 pixel) {
    Start();
    Input::MovePointer(WindowToScreen(pixel));
    DeliverInput();
}

// Lets go wherever the last Press or Move left the pointer.
void Driver::Release() {
    Start();
    Input::ReleasePointer();
    DeliverInput();
}

void Driver::Type(std::string_view text) {
    Start();
    Input::Type(text);
    DeliverInput();
}

void Driver::Back() {
    Start();
    Input::PressKey(Key::Back);
    DeliverInput();
}

void Driver::Focus(bool hasFocus) {
    Start();
    m_Application->SetFocus(hasFocus);
    // Focus goes straight to the application and not through the input queue, so a single frame is
    // enough.
    Step(kFrameSeconds);
}

Ref<Node> Driver::FindNode(std::string_view name) {
    Start();
    const auto nodes = ActiveNodes(name);
    return nodes.empty() ? nullptr : nodes.front();
}

Vec2 Driver::PixelOf(Vec2 worldPoint) { return ScreenToWindow(Screen::FromWorld(worldPoint)); }

std::vector<std::string> Driver::Texts() {
    Paint();
    std::vector<std::string> texts;
    for (const Ref<Graphic>& graphic : VisibleGraphics()) {
        if (const auto label = graphic.As<Text>()) texts.push_back(WithoutMarkup(*label));
    }
    // Runs after the markup is gone, so a label that holds nothing but tags is dropped too.
    std::erase(texts, "");
    return texts;
}

// Looks within one label at a time; a sentence split over two labels is not found.
bool Driver::Shows(std::string_view partOfText) {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(partOfText) != text.npos; });
}

Value Driver::State() {
    // Comes first because it starts the game and paints, before the scene and the buttons are
    // read.
    const auto texts = Texts();
    // Counts over all runs and includes allowed errors, which Unexpected leaves out.
    const auto count = [this](LogLevel level) { return std::ranges::count(m_Log, level, &LogLine::level); };
    Value state = Value::Members{{"scene", World::SceneName()},
                                 {"window", Value()},
                                 {"buttons", Buttons()},
                                 {"texts", Value::List(texts.begin(), texts.end())},
                                 {"exceptions", count(LogLevel::Exception)},
                                 {"errors", count(LogLevel::Error)}};
    for (const auto& [name, read] : StateFields()) {
        try {
            state.Set(name, read(*this));
        } catch (const std::exception& error) {
            // Puts the field's name in front, since the reader's own message may not tell which
            // field failed.
            throw Error("{}: {}", name, error.what());
        }
    }
    return state;
}

// With the bars that the window would show beside the screen.
void Driver::Shot(const std::filesystem::path& file) {
    const Bitmap screen = TakeScreenshot(Paint());
    // The top left of the screen, whose own coordinates count upwards. If it is 800 high and
    // begins 100 above the bottom of a window of 1000, its top row is pixel row 100.
    const Vec2 corner = ScreenToWindow({0, g_Picture->screen.Height()});
    const int left = ToInt(corner.x), top = ToInt(corner.y);
    // Starts out opaque black; what the screen does not cover remains as the bars.
    Bitmap window(options.width, options.height, {0, 0, 0, 255});
    // The limits keep the copy inside the window when rounding would carry it a row or column too
    // far.
    for (int y = 0; y < std::min(screen.Height(), window.Height() - top); ++y) {
        for (int x = 0; x < std::min(screen.Width(), window.Width() - left); ++x) {
            window.At(x + left, y + top) = screen.At(x, y);
        }
    }
    SavePng(window, file);
}

// The allowed texts are applied at the time of the call, so AllowError also excuses messages
// logged before it.
std::vector<std::string> Driver::Unexpected(LogLevel level) const {
    std::vector<std::string> messages;
    for (const LogLine& line : m_Log) {
        const auto allows = [&](const std::string& part) { return line.message.find(part) != part.npos; };
        if (line.level == level && std::ranges::none_of(m_AllowedErrors, allows)) messages.push_back(line.message);
    }
    return messages;
}

// Logged no longer finds the dropped lines, so count them first. The comparison relies on the
// levels being ordered by severity.
void Driver::ForgetInformation() {
    std::erase_if(m_Log, [](const LogLine& line) { return line.level < LogLevel::Warning; });
    m_Log.shrink_to_fit();
}

// Counts lines and not occurrences: a line that holds the text twice counts once.
int Driver::Logged(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(m_Log, [&](const LogLine& line) { return line.message.find(part) != part.npos; }));
}

} // namespace qb
