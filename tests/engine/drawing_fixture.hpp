#pragma once

#include "engine/core/assets.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/screenshot.hpp"
#include "engine/render/scene_painter.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/templates.hpp"
#include "engine/world_fixture.hpp"

namespace engine {

/// A world with the packaged art, on a screen where one pixel is five canvas units.
class DrawingTest : public WorldTest {
protected:
    void SetUp() override {
        Resources().Open(FileSystem::ProgramFolder() / "../share/quillbrook/resources");
        Screen::SetSize({384, 216});
    }

    /// Puts the nodes into the scene, under a common parent.
    Ref<Node> Build(std::string_view nodes) {
        const std::string name = fmt::format("Test{}", ++m_BuildCount);
        Resources().Override(name, fmt::format("<Node name='Root'>{}</Node>", nodes));
        return Instantiate(LoadTemplate(name));
    }
    Ref<Node> BuildCanvas(std::string_view nodes) { return Build(fmt::format("<Canvas/>{}", nodes)); }

    /// The screen point of a point given in canvas units from the middle.
    static Vec2 OnScreen(Vec2 canvasPoint) { return Screen::Size() / 2.0f + canvasPoint * Screen::Size().y / 1080.0f; }

    ScenePainter painter;

private:
    int m_BuildCount = 0;
};

} // namespace engine
