// The results dialog of the game's own template, watched in every frame from the moment it
// opens until its coins have landed, in tall, square and wide windows: whatever its elastic
// pops overshoot, every picture, text and coin stays inside the window, the results stay
// inside their panel between the ribbon and the buttons, and at rest the dialog is not shrunk
// to nothing to get there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/rendering/particle_system.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/view/camera.h"
#include "progression/results/open_level_results.h"
#include "tests/progression/results/results_templates_fixture.h"

namespace ResultsTest {
namespace {

struct WindowSize {
    int width;
    int height;
};

// Past the last coin burst: the third star lights at 2 s and its coins fly for under a second.
constexpr int kEntranceFrames = 200;
// Window pixels a rectangle may pass an edge by through rounding.
constexpr float kSlack = 0.5f;

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

std::string Describe(const Engine::Rect& rect) {
    return "(" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
           std::to_string(rect.width) + " x " + std::to_string(rect.height) + ")";
}

class Entrance : public GameTemplates, public testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        GameTemplates::SetUp();
        world->GetScreen().Resize(GetParam().width, GetParam().height);
        // Twenty seconds on a first play: all three stars, and coins that burst from two of them.
        results = OpenLevelResults(true, 20.0f);
        ASSERT_NE(results, nullptr);
        ASSERT_GT(results->Coins(), 0);
    }

    [[nodiscard]] Engine::Rect RectOf(std::string_view name) const {
        const Engine::GameObject* part = results->Owner().FindInChildren(name);
        EXPECT_NE(part, nullptr) << name;
        const auto rect = part != nullptr ? Layout().ScreenRectOf(*part) : std::nullopt;
        return rect.value_or(Engine::Rect{});
    }
    [[nodiscard]] Engine::InterfaceLayout& Layout() const {
        return world->Service<Engine::InterfaceLayout>();
    }
    [[nodiscard]] Engine::Rect Window() const {
        return {0.0f, 0.0f, static_cast<float>(GetParam().width),
                static_cast<float>(GetParam().height)};
    }
    // The graphics that show something this frame: active, and not shrunk to nothing.
    [[nodiscard]] std::vector<const Engine::Graphic*> Shown(const Engine::GameObject& below) const {
        std::vector<const Engine::Graphic*> shown;
        for (const Engine::Graphic* graphic : below.GetComponentsInChildren<Engine::Graphic>()) {
            const auto rect = graphic->ScreenRect();
            if (graphic->IsActiveAndEnabled() && rect && rect->width > 0.0f && rect->height > 0.0f)
                shown.push_back(graphic);
        }
        return shown;
    }

    // Every picture and text of the dialog, and every coin in the air, inside the window.
    void ExpectInsideTheWindow(int frame) {
        for (const Engine::Graphic* graphic : Shown(results->Owner())) {
            EXPECT_TRUE(Inside(*graphic->ScreenRect(), Window()))
                << graphic->Owner().Name() << " at " << Describe(*graphic->ScreenRect())
                << " in frame " << frame;
        }
        const auto* coins = results->Owner()
                                .FindInChildren("CoinsParticle")
                                ->GetComponent<Engine::ParticleSystem>();
        if (!coins->IsPlaying()) return;
        ++framesWithCoins;
        const auto bounds = coins->WindowBounds(Engine::CameraView::Of(*world));
        ASSERT_TRUE(bounds.has_value());
        EXPECT_TRUE(Inside(*bounds, Window()))
            << "coins at " << Describe(*bounds) << " in frame " << frame;
    }

    // The results' pictures inside the panel, and all of them below the ribbon and above the
    // buttons, so that nothing of them slips under or over another part.
    void ExpectBetweenTheRibbonAndTheButtons(int frame) {
        const Engine::Rect panel = RectOf("BackgroundImage");
        const Engine::Rect ribbon = RectOf("NameContainer");
        const Engine::Rect retry = RectOf("RetryButton");
        const Engine::Rect next = RectOf("NextButton");
        if (panel.width <= 0.0f || ribbon.height <= 0.0f || retry.height <= 0.0f) return;
        const float buttonsTop = std::min(retry.y, next.y);
        for (const Engine::Graphic* graphic : Shown(*results->Owner().FindInChildren("Results"))) {
            const Engine::Rect rect = *graphic->ScreenRect();
            const std::string where = graphic->Owner().Name() + " at " + Describe(rect) +
                                      " in frame " + std::to_string(frame);
            EXPECT_GE(rect.y, ribbon.y + ribbon.height - kSlack) << where << " reaches the ribbon";
            EXPECT_LE(rect.y + rect.height, buttonsTop + kSlack) << where << " reaches the buttons";
            // A text's box spans the row; only pictures have the width they show.
            if (dynamic_cast<const Engine::Text*>(graphic) == nullptr) {
                EXPECT_TRUE(Inside(rect, panel))
                    << where << " leaves the panel " << Describe(panel);
            }
        }
    }

    LevelCompleted* results = nullptr;
    int framesWithCoins = 0;
};

TEST_P(Entrance, EveryFrameStaysInsideTheWindow) {
    for (int frame = 0; frame < kEntranceFrames; ++frame) {
        Frames(1);
        ExpectInsideTheWindow(frame);
        if (HasFailure()) return;
    }
    EXPECT_GT(framesWithCoins, 0) << "the coins flew";
}

TEST_P(Entrance, TheResultsStayBetweenTheRibbonAndTheButtons) {
    for (int frame = 0; frame < kEntranceFrames; ++frame) {
        Frames(1);
        ExpectBetweenTheRibbonAndTheButtons(frame);
        if (HasFailure()) return;
    }
}

TEST_P(Entrance, AtRestThePanelIsLargeAndWhole) {
    Seconds(3.0f);
    const Engine::Rect panel = RectOf("BackgroundImage");
    const float share = std::max(panel.width / Window().width, panel.height / Window().height);
    EXPECT_GT(share, 0.6f) << Describe(panel);
    EXPECT_TRUE(Inside(RectOf("Close"), Window()));
    EXPECT_TRUE(Inside(RectOf("NameContainer"), Window()));
}

INSTANTIATE_TEST_SUITE_P(Windows, Entrance,
                         testing::Values(WindowSize{540, 960}, WindowSize{720, 1280},
                                         WindowSize{1080, 1920}, WindowSize{1920, 1080},
                                         WindowSize{2560, 1080}, WindowSize{768, 1024}),
                         [](const testing::TestParamInfo<WindowSize>& size) {
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });

}  // namespace
}  // namespace ResultsTest
