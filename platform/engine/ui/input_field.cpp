/*
 * Edits a line of UTF-8 text: characters come in through Insert, the last one goes out through
 * Backspace, and ShowText carries the result to the text component and the placeholder. Typed
 * changes pass through Changed, which redraws before listeners are told, while SetText only
 * redraws. The world's KeyboardFocus holds the focus, so ending the edit of a focused field is a
 * round trip through its Release.
 */
#include "platform/engine/ui/input_field.h"

#include "platform/engine/ui/keyboard_focus.h"
#include "platform/engine/world.h"

namespace Engine {

namespace {

constexpr std::string_view kBullet = "\u2022";

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    // Only the byte that starts a character counts, so a bullet of three bytes is one.
    for (const char byte : utf8) count += IsContinuationByte(byte) ? 0 : 1;
    return count;
}

// The bytes of the first `characters` characters.
std::size_t PrefixBytes(std::string_view utf8, std::size_t characters) {
    std::size_t seen = 0;
    // Stops at the first byte of the character after the last kept one, so a cut falls between
    // characters: three bullets cut to 2 give 6 bytes.
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (!IsContinuationByte(utf8[i]) && seen++ == characters) return i;
    return utf8.size();
}

}  // namespace

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    if (characterLimit_ > 0)
        text_.resize(PrefixBytes(text_, static_cast<std::size_t>(characterLimit_)));
    ShowText();
}

bool InputField::IsFocused() const {
    return GetWorld().Service<KeyboardFocus>().Focused() == this;
}

void InputField::OnTap(const Gesture& /*gesture*/) {
    if (IsInteractable()) GetWorld().Service<KeyboardFocus>().Focus(*this);
}

void InputField::OnDisable() {
    if (IsFocused()) GetWorld().Service<KeyboardFocus>().Release();
}

void InputField::Insert(std::string_view utf8) {
    if (utf8.empty()) return;
    std::size_t bytes = utf8.size();
    if (characterLimit_ > 0) {
        const std::size_t limit = static_cast<std::size_t>(characterLimit_);
        const std::size_t have = CharacterCount(text_);
        // With a limit of 5 and 3 characters present, 2 more go in and the rest of the piece is
        // dropped.
        bytes = have >= limit ? 0 : PrefixBytes(utf8, limit - have);
    }
    if (bytes == 0) return;
    text_.append(utf8.substr(0, bytes));
    Changed();
}

void InputField::Backspace() {
    if (text_.empty()) return;
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && IsContinuationByte(text_[cut])) --cut;
    text_.resize(cut);
    Changed();
}

void InputField::EndEdit() {
    // The second call, made from Release, is the one that fires the event; going on after Release
    // here would fire it twice.
    if (IsFocused()) {
        GetWorld().Service<KeyboardFocus>().Release();  // comes back here once unfocused
        return;
    }
    onEndEdit_.Invoke(text_);
}

void InputField::Changed() {
    ShowText();
    onValueChanged_.Invoke(text_);
}

void InputField::ShowText() {
    if (Text* shown = textComponent_.Get()) {
        if (!password_) {
            shown->SetText(text_);
        } else {
            std::string bullets;
            for (std::size_t i = CharacterCount(text_); i > 0; --i) bullets += kBullet;
            shown->SetText(std::move(bullets));
        }
    }
    if (GameObject* placeholder = placeholder_.Get()) placeholder->SetActive(text_.empty());
}

}  // namespace Engine
