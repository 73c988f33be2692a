#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "drive/content_overlay.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "engine/core/value.hpp"
#include "engine/device/virtual_device.hpp"
#include "engine/scene/world.hpp"

namespace engine {
class DrawList;
class ScenePainter;
class ScrollRect;
} // namespace engine

namespace qb {

/// Plays the real game without a window, on a virtual 60 Hz clock, through the same input path as a player.
/// Positions are window pixels from the top left. A name is the end of a node's path: "PlayButton", "Shop/Close".
/// What cannot be done throws. The first call that needs the game starts it.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr double kPatienceSeconds = 30;

    Driver();
    ~Driver();

    // What a run starts with. Changes take effect at the next start.
    /// Without a data folder it uses a temporary one, which lasts as long as the driver.
    Options options;
    std::uint64_t seed = 1;
    /// The date at the next start; quitting moves it on to that of the quit.
    DateTime now = DateTime::From({2025, 3, 12, 12});
    const std::shared_ptr<VirtualDevice> device = std::make_shared<VirtualDevice>();
    ContentOverlay content;
    /// Starts a new player as one who has been through every lesson (the drive tool's `lessons done`).
    bool lessonsDone = false;
    /// Runs after every frame, for what must hold in each of them.
    std::function<void()> afterEachFrame;
    void SetFlag(const std::string& key, const std::string& value);
    void SetConstant(const std::string& key, const std::string& value);
    /// Replaces or adds a packaged resource; "Scenes/Name" makes a scene.
    void SetResource(const std::string& name, std::string bytes);
    /// The data folder, also between runs.
    Folder Data() const;

    // The run.
    bool IsRunning() const { return m_Application.has_value(); }
    /// Runs no frame yet, so that preferences can be set before the game reads them.
    void Start();
    void Quit();
    /// Ends the run as a killed process does, with no chance to save.
    void Kill();
    void Restart(double secondsAway = 0);

    // Time.
    void Frames(int count = 1);
    /// In ordinary frames, and in frames of one second.
    void Play(double seconds);
    void Skip(double seconds);
    /// Runs frames until the condition holds; `what` names it in the error when it never does.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                   double patience = kPatienceSeconds);
    Ref<Node> Wait(std::string_view name);
    void WaitGone(std::string_view name);
    void WaitScene(std::string_view scene);
    /// One frame and its draw list, as the window's loop would make them. Gives the processor time in seconds.
    double MeasureFrame();
    /// The same for every frame that the action takes.
    std::vector<double> MeasureFrames(const std::function<void()>& action);

    // The player's hand.
    /// Gives the node a few seconds to come within reach, and fails when something keeps covering it.
    void Tap(std::string_view name);
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    /// Drags each scroll view that holds the named node, the outermost first, until the node lies wholly in its view,
    /// and fails when a view will not bring it nearer.
    void Reveal(std::string_view name);
    /// The same for a node that has no name of its own, such as one of a list's copies.
    void Reveal(const Ref<Node>& node);
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release();
    void Type(std::string_view text);
    void Back();
    void Focus(bool hasFocus);

    // Looking.
    /// The first active node of that name; empty when there is none.
    Ref<Node> FindNode(std::string_view name);
    /// Whether a tap could reach a node of that name right now.
    bool CanTap(std::string_view name) { return TapPoint(name).has_value(); }
    /// Where a point of the world is in the window.
    static Vec2 PixelOf(Vec2 worldPoint);
    /// The visible texts, without their markup.
    std::vector<std::string> Texts();
    bool Shows(std::string_view partOfText);
    /// The answer to the command `state`.
    Value State();
    void Shot(const std::filesystem::path& file);
    const DrawList& Paint();

    // What went wrong, over all runs.
    /// Errors and exceptions whose message contains this text are expected.
    void AllowError(std::string part) { m_AllowedErrors.push_back(std::move(part)); }
    /// The messages of that level (Error or Exception) that were not allowed.
    std::vector<std::string> Unexpected(LogLevel level) const;
    /// How many lines of the log, of any level, contain the text.
    int Logged(std::string_view part) const;
    /// Frees the lines of the log that tell of nothing wrong.
    void ForgetInformation();

private:
    struct LogLine {
        LogLevel level;
        std::string message;
    };

    void UseContent();
    void Step(double seconds);
    /// The game erased its data and asked for a fresh run from the start scene, in the same data folder.
    void BeginNewRun();
    void DeliverInput();
    std::optional<Vec2> TapPoint(std::string_view name);
    /// Runs frames until the content stops after a drag: its coasting, its spring back, a page's snap.
    void SettleScroll(const ScrollRect& view);

    TempFolder m_TempData;
    std::map<std::string, std::string> m_Resources;
    std::vector<LogLine> m_Log;
    /// A healthy run logs these at error level; the last two at every showing of a pack while nothing marks listings.
    std::vector<std::string> m_AllowedErrors{"for show console", "DataFullController couldn't be found stage",
                                             "ManagerIndicator пуст при инициализации в SolidCurrencyLotOperator",
                                             "IManagerIndicator отсутствует при инициализации в NotEnoughOfferFrame"};
    /// Owns the subscription to the log.
    Object m_LogListener;
    int m_Runs = 0;
    /// Set while frames are measured.
    std::optional<std::vector<double>> m_FrameCosts;
    std::optional<Application> m_Application;
    std::unique_ptr<ScenePainter> m_Painter;
};

/// Declared at namespace scope in a feature's file, it prepares each start of the game before its first frame, once
/// the data folder is open: `const StartHook kLessons([](Driver& game) { ... });`
struct StartHook {
    explicit StartHook(void (*run)(Driver&));
};

/// Declared at namespace scope in a feature's file, it adds a member to the answer of `state`:
///     const StateField kSoft("soft", []() -> Value { return ...; });
/// It is asked in every scene, and gives a null value where the feature is absent.
struct StateField {
    StateField(std::string name, Value (*read)());
    /// For what the driver itself knows, such as what the device was asked to do.
    StateField(std::string name, Value (*read)(Driver&));
};

} // namespace qb
