#pragma once
// The time every stored date comes from: the device's clock corrected by an offset, so that a
// player cannot win daily rewards or refill lives by setting the device's clock forward.
#include <chrono>

namespace Services {

// Wall-clock time of the device's zone, and universal time; both to the millisecond.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
using UniversalTime = std::chrono::sys_time<std::chrono::milliseconds>;

class CorrectedClock {
public:
    virtual ~CorrectedClock() = default;

    [[nodiscard]] virtual LocalTime Now() const = 0;
    [[nodiscard]] virtual UniversalTime UtcNow() const = 0;

protected:
    CorrectedClock() = default;
    CorrectedClock(const CorrectedClock&) = default;
    CorrectedClock& operator=(const CorrectedClock&) = default;
};

// The device's clock and zone. The offset stays 0 until the time is checked against the
// backend's.
class DeviceCorrectedClock final : public CorrectedClock {
public:
    [[nodiscard]] LocalTime Now() const override;
    [[nodiscard]] UniversalTime UtcNow() const override;

    [[nodiscard]] std::chrono::milliseconds Offset() const { return offset_; }
    void SetOffset(std::chrono::milliseconds offset) { offset_ = offset; }

private:
    std::chrono::milliseconds offset_{0};
};

// A clock that stands still until it is set or moved, in a zone of fixed offset from universal
// time.
class SettableCorrectedClock final : public CorrectedClock {
public:
    explicit SettableCorrectedClock(UniversalTime now, std::chrono::minutes zoneOffset = {})
        : now_(now), zoneOffset_(zoneOffset) {}

    [[nodiscard]] LocalTime Now() const override {
        return LocalTime(now_.time_since_epoch() + zoneOffset_);
    }
    [[nodiscard]] UniversalTime UtcNow() const override { return now_; }

    void Set(UniversalTime now) { now_ = now; }
    void Advance(std::chrono::milliseconds by) { now_ += by; }

private:
    UniversalTime now_;
    std::chrono::minutes zoneOffset_;
};

}  // namespace Services
