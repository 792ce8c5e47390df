#pragma once
// The fixtures of the tests that run SDL or draw. HeadlessSdlTest<Base> starts SDL without a
// display or a sound device once for the suite. HeadlessWindowTest<Base> adds a window drawn
// offscreen, opened by the test's SetUp at the size it draws at, and the world's frame as the
// window shows it; Base holds the world, which goes (in Base's TearDown) before the window.
#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/frame.h"
#include "platform/sdl/system.h"
#include "platform/sdl/window.h"
#include "tests/support/headless_picture.h"
#include "tests/support/headless_sdl.h"

namespace TestSupport {

template <class Base = ::testing::Test>
class HeadlessSdlTest : public Base {
protected:
    static void SetUpTestSuite() {
        Base::SetUpTestSuite();
        system_ = StartHeadlessSdl();
        ASSERT_NE(system_, nullptr);
    }
    static void TearDownTestSuite() {
        system_.reset();
        Base::TearDownTestSuite();
    }

private:
    inline static std::unique_ptr<Sdl::System> system_;
};

template <class Base>
class HeadlessWindowTest : public HeadlessSdlTest<Base> {
protected:
    // The world's screen takes the window's size.
    void OpenWindow(int width, int height) {
        window = OpenHeadlessWindow(width, height);
        ASSERT_NE(window, nullptr);
        this->world->GetScreen().Resize(width, height);
    }
    void TearDown() override {
        Base::TearDown();
        window.reset();
    }

    // Draws the world and reads the frame back.
    Sdl::Frame Draw() { return DrawWorld(*this->world, *window); }

    std::unique_ptr<Sdl::Window> window;
};

}  // namespace TestSupport
