#pragma once
// Base of every message on the bus. A message is delivered under its simple class name, so each
// concrete class states that name once (NamedMessage below) instead of relying on RTTI.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Velmora::Messaging {

class BaseMessage {
public:
    enum class SendModeType : std::int32_t { SendToAll = 0, SendToFirst = 1 };

    virtual ~BaseMessage() = default;

    [[nodiscard]] std::string_view Name() const { return name_; }
    // The text form, for diagnostics; messages without fields render as their class name.
    [[nodiscard]] virtual std::string ToString() const { return std::string(name_); }

    SendModeType SendMode = SendModeType::SendToAll;

protected:
    explicit BaseMessage(std::string_view name) : name_(name) {}
    BaseMessage(const BaseMessage&) = default;
    BaseMessage& operator=(const BaseMessage&) = default;

private:
    std::string_view name_;
};

// A concrete message class: it declares `static constexpr std::string_view MessageName`, equal to
// its simple class name, and derives from NamedMessage<itself> so that the name cannot drift. A
// message class that others derive from gives them a protected constructor taking the name and
// they name it as their Base.
template <class Derived, class Base = BaseMessage>
class NamedMessage : public Base {
protected:
    NamedMessage() : Base(Derived::MessageName) {}
    explicit NamedMessage(std::string_view name) : Base(name) {}
};

template <class T>
concept MessageClass = std::derived_from<T, BaseMessage> && requires {
    { T::MessageName } -> std::convertible_to<std::string_view>;
};

}  // namespace Velmora::Messaging
