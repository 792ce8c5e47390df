/*
 * Each panel transition becomes a tween sequence of one track, which Play hands to the world's
 * Tweens service. Fades write only the alpha of the panel's CanvasGroup and moves write only its
 * anchored position, so both can run on one panel at once, as the slide functions make them do.
 * The steps hold Refs and test them before use, because the panel can be destroyed while its tween
 * is pending. The scene fade builds its own sequence on a separate cover object that has to
 * outlive the scene change.
 */
#include "platform/engine/ui/transitions.h"

#include <limits>

#include "platform/engine/animation/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/interface_layout.h"

namespace Engine {

namespace {

// Doubles as the running flag: FadeThenLoadScene looks for an object of this name before it
// starts.
constexpr const char* kSceneFadeName = "SceneFade";

CanvasGroup& GroupOf(GameObject& panel) {
    if (auto* group = panel.GetComponent<CanvasGroup>()) return *group;
    return panel.AddComponent<CanvasGroup>();
}

// The sequence is tied to the panel through TweenTarget, which is how killing the panel's tweens
// reaches it.
Tween::TweenId Play(GameObject& panel, Tween::Track track, std::function<void()> finish) {
    return panel.GetWorld().Service<Tweens>().Play(
        Tween::Sequence(TweenTarget(panel)).Append(std::move(track)).OnComplete(std::move(finish)),
        TweenTime::Unscaled);
}

// Moves the rectangle's anchored position from start to end (reading nothing at the start).
Tween::Track Shift(GameObject& panel, Vector2 start, Vector2 end, float seconds, Tween::Ease ease) {
    Ref<GameObject> ref = panel;
    return Tween::FromTo<Vector2>(
        start, end,
        [ref](Vector2 at) {
            if (ref) ref->AddRect().SetAnchoredPosition(at);
        },
        seconds, ease);
}

Vector2 Plus(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}

// Only the panel's group fades: the panel's own graphics keep their colours, so a translucent
// backdrop stays translucent once faded in.
Tween::Track FadeGroup(GameObject& panel, float from, float to, float seconds) {
    // Fetched once, when the track is built, so a missing group is added here and not in the
    // middle of the fade.
    Ref<CanvasGroup> group = &GroupOf(panel);
    return Tween::FromTo<float>(
        from, to,
        [group](float alpha) {
            if (CanvasGroup* target = group.Get()) target->SetAlpha(alpha);
        },
        seconds);
}

}  // namespace

Tween::TweenId FadeIn(GameObject& panel, float seconds, TransitionDone done) {
    panel.SetActive(true);
    // Set at once, so the newly activated panel can't show at its old alpha before the tween's
    // first step. The fade ends at 1 whatever alpha the group had.
    GroupOf(panel).SetAlpha(0.0f);
    return Play(panel, FadeGroup(panel, 0.0f, 1.0f, seconds), std::move(done));
}

Tween::TweenId FadeOut(GameObject& panel, float seconds, TransitionDone done) {
    CanvasGroup& group = GroupOf(panel);
    const float before = group.Alpha();
    Ref<GameObject> ref = panel;
    return Play(panel, FadeGroup(panel, before, 0.0f, seconds),
                [ref, before, done = std::move(done)] {
                    // Alpha goes back only after the panel is inactive, so it doesn't reappear.
                    // The callback comes last and finds the panel at rest, free to be shown again;
                    // it runs even if the panel is gone.
                    if (GameObject* target = ref.Get()) {
                        target->SetActive(false);
                        GroupOf(*target).SetAlpha(before);
                    }
                    if (done) done();
                });
}

Tween::TweenId MoveIn(GameObject& panel, Vector2 from, float seconds, TransitionDone done,
                      Tween::Ease ease) {
    panel.SetActive(true);
    RectTransform& rect = panel.AddRect();
    // The resting place must be read before the next line shifts the panel. With place (10, 20)
    // and from (0, -500), the panel jumps to (10, -480) and travels back to (10, 20).
    const Vector2 place = rect.AnchoredPosition();
    rect.SetAnchoredPosition(Plus(place, from));
    return Play(panel, Shift(panel, Plus(place, from), place, seconds, ease), std::move(done));
}

Tween::TweenId MoveOut(GameObject& panel, Vector2 to, float seconds, TransitionDone done,
                       Tween::Ease ease) {
    const Vector2 place = panel.AddRect().AnchoredPosition();
    Ref<GameObject> ref = panel;
    return Play(panel, Shift(panel, place, Plus(place, to), seconds, ease),
                [ref, place, done = std::move(done)] {
                    if (GameObject* target = ref.Get()) {
                        target->SetActive(false);
                        target->AddRect().SetAnchoredPosition(place);
                    }
                    if (done) done();
                });
}

// Measures both rectangles in canvas space with y up, and returns the shift that makes the panel's
// trailing side touch the chosen edge. For Bottom, a canvas starting at y -300 and a panel at y
// -100 with height 200 give -300 - 100 = -400: the panel's top moves from 100 to -300.
Vector2 OffscreenOffset(GameObject& panel, Edge edge) {
    InterfaceLayout& layout = panel.GetWorld().Service<InterfaceLayout>();
    const auto rect = layout.CanvasRectOf(panel);
    const Canvas* root = Canvas::RootOf(panel);
    // Without a layout rectangle or a root canvas the offset is zero, so a slide using it stays in
    // place and only the fade shows.
    if (!rect || root == nullptr) return {};
    const auto canvas = layout.CanvasRectOf(root->Owner());
    switch (edge) {
        case Edge::Left:
            return {canvas->x - (rect->x + rect->width), 0.0f};
        case Edge::Right:
            return {canvas->x + canvas->width - rect->x, 0.0f};
        case Edge::Top:
            return {0.0f, canvas->y + canvas->height - rect->y};
        case Edge::Bottom:
            return {0.0f, canvas->y - (rect->y + rect->height)};
    }
    return {};
}

void SlidePanelIn(GameObject& owner, float seconds) {
    if (GameObject* dialog = owner.FindChild("Dialog")) {
        FadeIn(*dialog, seconds);
        // The offset is computed before MoveIn's body displaces the dialog, so it is measured from
        // the resting place.
        MoveIn(*dialog, OffscreenOffset(*dialog, Edge::Bottom), seconds);
    }
    if (GameObject* background = owner.FindChild("Background")) FadeIn(*background, seconds);
}

void SlidePanelOut(GameObject& owner, float seconds) {
    if (GameObject* dialog = owner.FindChild("Dialog")) {
        FadeOut(*dialog, seconds);
        // Both tweens deactivate the dialog when they end, and each restores only the value it
        // changed, so it doesn't matter which finishes first.
        MoveOut(*dialog, OffscreenOffset(*dialog, Edge::Bottom), seconds);
    }
    if (GameObject* background = owner.FindChild("Background")) FadeOut(*background, seconds);
}

bool FadeThenLoadScene(World& world, std::string sceneName, float seconds) {
    if (world.Find(kSceneFadeName) != nullptr) return false;
    GameObject& cover = world.CreateObject(kSceneFadeName);
    // Keeps the cover alive through LoadScene; otherwise it would vanish with the old scene and
    // the uncovering half would have no target.
    world.DontDestroyOnLoad(cover);
    cover.AddComponent<Canvas>().SetSortingOrder(std::numeric_limits<int>::max());
    // Starts fully transparent, since the first track raises only the opacity to 1.
    cover.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    Ref<GameObject> ref = cover;
    World* owner = &world;
    Tween::Sequence fade(TweenTarget(cover));
    // The order matters: the load runs only once the cover is opaque, and the cover is destroyed
    // only after it has cleared again, which also allows the next scene fade.
    fade.Append(Tracks::FadeTo(cover, 1.0f, seconds))
        .AppendCallback([owner, sceneName = std::move(sceneName)] { owner->LoadScene(sceneName); })
        .Append(Tracks::FadeTo(cover, 0.0f, seconds))
        .OnComplete([owner, ref] {
            if (GameObject* target = ref.Get()) owner->Destroy(*target);
        });
    world.Service<Tweens>().Play(std::move(fade), TweenTime::Unscaled);
    return true;
}

}  // namespace Engine
