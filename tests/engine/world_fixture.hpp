#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/run_state.hpp"
#include "engine/scene/world.hpp"

namespace engine {

/// An empty world with no game in it. A test fails on any exception that it did not announce.
class WorldTest : public testing::Test {
protected:
    void TearDown() override {
        World::Quit();
        ResetRunState();
        EXPECT_EQ(Log::Count(LogLevel::Exception) - m_ExceptionsBefore, expectedExceptions);
    }

    static void Frames(int count, double seconds = 1.0 / 60) {
        while (count-- > 0) World::RunFrame(seconds);
    }
    static Ref<Node> NewNode(std::string name = "Node") { return World::SceneRoot().AddChild(std::move(name)); }

    int expectedExceptions = 0;

private:
    int m_ExceptionsBefore = Log::Count(LogLevel::Exception);
};

} // namespace engine
