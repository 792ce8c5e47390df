/*
 * Takes a value from each message, passes it through the waiting_ queue and writes it to a text.
 * With an animator, RunMethod fills the queue, ProcessWaiting starts an animation for the front
 * value, and Animate calls UpdateDisplay half-way and UpdateCompleted at the end, which goes on
 * with whatever still waits. Without one, a changed value is queued and shown at once. Start shows
 * the first value itself, so the text does not have to wait for a message.
 */
#pragma once
// A text that follows a value carried by bus messages. With an animator, a rise plays its
// "Increased" trigger and a fall "Decreased"; the new value is written half-way through the
// animation. Aggregated shows only the latest value once a running animation ends, Queued
// shows every distinct value in turn, Immediate restarts the animation for each change.
#include <fmt/format.h>

#include <deque>
#include <optional>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/rendering/animator.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/text.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/composite_format.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/localisation/messages/localisation_changed_message.h"
#include "velmora/messaging/components/abstract_classes/run_on_message.h"
#include "velmora/messaging/subscription.h"

namespace Velmora::UI::ValueDisplays::Components::AbstractClasses {

enum class UpdateModeType { Immediate = 0, Aggregated = 1, Queued = 2 };

// TValue has to be copyable, default constructible, comparable with ==, != and >, and printable by
// fmt.
template <class TValue, class TMessage>
class ShowValueAnimatedMessaging
    : public Messaging::Components::AbstractClasses::RunOnMessage<TMessage> {
    using Base = Messaging::Components::AbstractClasses::RunOnMessage<TMessage>;
    using LocalisationChangedMessage = Localisation::Messages::LocalisationChangedMessage;

public:
    Engine::Ref<Engine::Text> Text;
    std::string LocalisationKey;
    Engine::Ref<Engine::Animator> Animator;
    UpdateModeType UpdateMode = UpdateModeType::Aggregated;
    // How long the animator's increase and decrease animations last.
    float AnimationSeconds = 0.5f;

    // A template on C, so that a derived class can declare these settings together with its own.
    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        Base::DeclareSettings(s);
        s.Field("Text", &ShowValueAnimatedMessaging::Text)
            .Field("LocalisationKey", &ShowValueAnimatedMessaging::LocalisationKey)
            .Field("Animator", &ShowValueAnimatedMessaging::Animator)
            .Field("UpdateMode", &ShowValueAnimatedMessaging::UpdateMode)
            .Field("AnimationSeconds", &ShowValueAnimatedMessaging::AnimationSeconds);
    }

    // None: the current value.
    [[nodiscard]] virtual TValue GetValueFromMessage(const TMessage* message) const = 0;

    // This is the value last written, not the last received: during the first half of an animation
    // it is still the old one.
    [[nodiscard]] const TValue& DisplayedValue() const { return displayed_; }
    [[nodiscard]] bool IsAnimating() const { return animating_; }

    bool RunMethod(const TMessage& message) override {
        const TValue value = GetValueFromMessage(&message);
        if (Animator) {
            QueueForAnimation(value);
            ProcessWaiting();
        } else if (value != displayed_) {
            waiting_.push_back(value);
            UpdateDisplay();
        }
        return true;
    }

    // The animation's two moments: the value changes, and the animation has ended.
    void UpdateDisplay() {
        // The queue can be empty here: in Immediate mode a message that returns to the shown value
        // clears it while the animation runs on.
        if (waiting_.empty()) return;
        displayed_ = waiting_.front();
        waiting_.pop_front();
        WriteText();
    }
    void UpdateCompleted() {
        // Cleared first, because outside Immediate mode ProcessWaiting returns early while it is
        // set.
        animating_ = false;
        ProcessWaiting();
    }

protected:
    ShowValueAnimatedMessaging()
        : Base(Messaging::Components::AbstractClasses::SubscribeTypeOptions::FirstFrameDestroy) {}

    void Awake() override {
        if (!Text) Text = this->Owner().template GetComponent<Engine::Text>();
        Base::Awake();
    }
    void Start() override {
        TakeFormat();
        // The starting value goes through the queue too, but is shown straight away and sets no
        // trigger.
        waiting_.push_back(GetValueFromMessage(nullptr));
        UpdateDisplay();
        localisationChanged_ =
            GameStructure::GameManager::SafeSubscribe<LocalisationChangedMessage>(
                this, &ShowValueAnimatedMessaging::OnLocalisationChanged);
        Base::Start();
    }
    void OnDestroy() override {
        localisationChanged_.Reset();
        Base::OnDestroy();
    }

private:
    void QueueForAnimation(const TValue& value) {
        if (UpdateMode != UpdateModeType::Queued) {
            // One entry is kept, the newest. In Aggregated mode, with 11 just shown and its
            // animation still running, 12 and then 13 leave only 13, which gets a single
            // animation.
            waiting_.assign(1, value);
        } else if (waiting_.empty() || lastQueued_ != value) {
            // An empty queue takes the value whatever lastQueued_ holds: with 5 shown at the start
            // and lastQueued_ still 0, a first message of 0 would otherwise be lost. A repeat of
            // the last value still waiting is dropped, so 6, 6, 7 arriving together queue 6 and 7.
            waiting_.push_back(value);
            lastQueued_ = value;
        }
    }
    void ProcessWaiting() {
        // A running animation is left to finish, and UpdateCompleted comes back here for what
        // waits. Immediate mode goes on and replaces it.
        if (animating_ && UpdateMode != UpdateModeType::Immediate) return;
        // A value equal to the shown one has nothing to animate, and must not block those after it.
        while (!waiting_.empty() && waiting_.front() == displayed_) waiting_.pop_front();
        if (waiting_.empty()) return;
        // The direction is measured against the value shown, not the last one received: with 10
        // shown, 12 rises and 8 falls.
        Animator->SetTrigger(waiting_.front() > displayed_ ? "Increased" : "Decreased");
        animating_ = true;
        // The replaced animation must not run on, or it would call UpdateDisplay and
        // UpdateCompleted at its own times in the middle of the new one.
        this->StopRoutine(animation_);
        animation_ = this->StartRoutine(Animate());
    }
    Engine::Routine Animate() {
        // The default of 0.5 s makes two waits of 0.25 s. The value is taken from the queue after
        // the first wait, so it is whatever stands in front by then.
        co_await Engine::WaitSeconds{AnimationSeconds / 2};
        UpdateDisplay();
        co_await Engine::WaitSeconds{AnimationSeconds / 2};
        UpdateCompleted();
    }
    void TakeFormat() {
        // With no key, or no text for the key, format_ stays empty and WriteText prints the bare
        // value.
        format_.reset();
        if (!LocalisationKey.empty()) format_ = Localisation::LocaliseText::Get(LocalisationKey);
    }
    void WriteText() {
        Engine::Text* text = Text.Get();
        if (text == nullptr) return;
        text->SetText(format_ ? Localisation::CompositeFormatValues(*format_, displayed_)
                              : fmt::format("{}", displayed_));
    }
    bool OnLocalisationChanged(const LocalisationChangedMessage& /*message*/) {
        // The format is fetched again before the shown value is rewritten. Waiting values hold no
        // text, so they pick up the new format when their turn comes.
        TakeFormat();
        WriteText();
        return true;
    }

    std::optional<std::string> format_;
    std::deque<TValue> waiting_;
    // The last value put in the queue in Queued mode; the other modes neither read nor set it.
    TValue lastQueued_{};
    TValue displayed_{};
    bool animating_ = false;
    Messaging::Subscription localisationChanged_;
    Engine::RoutineHandle animation_;
};

}  // namespace Velmora::UI::ValueDisplays::Components::AbstractClasses
