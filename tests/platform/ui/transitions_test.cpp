/*
 * Checks panel fades, panel moves and the fade between scenes, by stepping frames and sampling
 * values on the way. Sixty frames make one second, so 15 frames are half of a 0.5 second
 * transition. The game clock is stopped throughout, so progress can come from unscaled time alone.
 * The done counter shows that a callback fires at the end of a transition and not before.
 */
#include "platform/engine/ui/transitions.h"

#include <gmock/gmock.h>

#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

class Transitions : public InterfaceTest {
protected:
    Transitions() { world->Clock().SetSpeed(0.0f); }  // as in a paused game
    Engine::GameObject& canvas = MakeCanvas();
    Engine::GameObject& panel = Box("Panel", canvas, {0.5f, 0.5f}, {600, 400});
    int done = 0;
    Engine::TransitionDone Count() {
        return [this] { ++done; };
    }
};

TEST_F(Transitions, AFadeInRunsOnUnscaledTimeFromClearToOpaque) {
    panel.SetActive(false);
    Engine::FadeIn(panel, 1.0f, Count());
    EXPECT_TRUE(panel.ActiveSelf());
    auto* group = panel.GetComponent<Engine::CanvasGroup>();
    // The panel had no group; FadeIn adds one and activates the panel in the same call.
    ASSERT_NE(group, nullptr);
    Frames(15);
    EXPECT_NEAR(group->Alpha(), 0.25f, 1e-3);
    Frames(15);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3);
    EXPECT_EQ(done, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(Transitions, AFadeOutDeactivatesThePanelAndRestoresItsAlpha) {
    auto& group = panel.AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0.8f);
    Engine::FadeOut(panel, 0.5f, Count());
    Frames(15);
    EXPECT_NEAR(group.Alpha(), 0.4f, 1e-3);
    Frames(15);
    EXPECT_FALSE(panel.ActiveSelf());
    // The alpha returns to its starting 0.8 once the panel is inactive, so showing it again does
    // not leave it clear.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.8f);
    EXPECT_EQ(done, 1);
}

TEST_F(Transitions, FadingAPanelLeavesItsOwnTranslucentColourAlone) {
    auto& backdrop = panel.AddComponent<Engine::Image>();
    backdrop.SetColor({0, 0, 0, 0.6f});
    Engine::FadeIn(panel, 0.5f, Count());
    Frames(40);
    EXPECT_FLOAT_EQ(backdrop.GetColor().a, 0.6f) << "a backdrop faded in stays see-through";
    Engine::FadeOut(panel, 0.5f, Count());
    Frames(15);
    EXPECT_FLOAT_EQ(backdrop.GetColor().a, 0.6f);
    // Still 1, because the fade out is halfway through its 30 frames.
    EXPECT_EQ(done, 1);
}

TEST_F(Transitions, MovingOutAndInTravelsFromAndBackToThePanelsPlace) {
    const Engine::Vector2 away = Engine::OffscreenOffset(panel, Engine::Edge::Right);
    // The panel's left edge is at 240, so moving it by 840 puts that edge on the window's right
    // border, 1080.
    EXPECT_FLOAT_EQ(away.x, 1080 - 240);
    // Linear easing is named here because the next check expects exactly half the distance, 420
    // pixels, at half the time.
    Engine::MoveOut(panel, away, 0.5f, Count(), Tween::Ease::Linear);
    Frames(15);
    EXPECT_NEAR(ScreenRect(panel).x, 240 + away.x / 2, 0.5);
    Frames(15);
    EXPECT_FALSE(panel.ActiveSelf());
    Engine::MoveIn(panel, Engine::OffscreenOffset(panel, Engine::Edge::Bottom), 0.5f, Count());
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_NEAR(ScreenRect(panel).y, 1920, 0.5) << "starts just below the window";
    Frames(30);
    // x is back at 240 too, so the earlier move to the right left no shift behind.
    ExpectRect(ScreenRect(panel), {240, 760, 600, 400});
    EXPECT_EQ(done, 2);
}

TEST_F(Transitions, ASceneFadeCoversTheWindowLoadsTheSceneAndUncoversIt) {
    folder.Write("Scenes/Levels.json", R"({"children": [{"name": "LevelsRoot"}]})");
    ASSERT_TRUE(Engine::FadeThenLoadScene(*world, "Levels", 0.5f));
    EXPECT_FALSE(Engine::FadeThenLoadScene(*world, "Game", 0.5f)) << "one fade at a time";
    Engine::GameObject* cover = world->Find("SceneFade");
    ASSERT_NE(cover, nullptr);
    ExpectRect(ScreenRect(*cover), {0, 0, 1080, 1920});
    Frames(15);
    EXPECT_NEAR(cover->GetComponent<Engine::Image>()->Alpha(), 0.5f, 1e-3);
    EXPECT_EQ(world->SceneName(), "");
    Frames(15);
    EXPECT_EQ(world->SceneName(), "Levels");
    EXPECT_NE(world->Find("LevelsRoot"), nullptr);
    // The fixture's canvas and panel references belong to the old scene and must not be used from
    // here on. The cover outlives the load, so its pointer still serves.
    EXPECT_EQ(world->Find("Panel"), nullptr) << "the old scene is gone";
    EXPECT_FLOAT_EQ(cover->GetComponent<Engine::Image>()->Alpha(), 1.0f);
    Frames(15);
    // One frame is 1 / 30 of this fade, about 0.033, so the tolerance allows the uncovering to be
    // one frame off.
    EXPECT_NEAR(cover->GetComponent<Engine::Image>()->Alpha(), 0.5f, 0.04);
    Frames(16);
    EXPECT_EQ(world->Find("SceneFade"), nullptr);
}

}  // namespace
}  // namespace UiTest
