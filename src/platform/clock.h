#pragma once

namespace grocella {

// A local date and time, as the program shows and stores it.
struct DateTime {
    int year = 2000;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;
    int second = 0;
    int weekday = 6; // 0 Sunday .. 6 Saturday

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// "Now" comes through here so that tests can fix the date and time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

// The system's local time.
class SystemClock final : public Clock {
public:
    DateTime now() const override;
};

// A clock that shows whatever time the test sets.
class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime time) : m_time(time) {}
    DateTime now() const override { return m_time; }
    void set(DateTime time) { m_time = time; }

private:
    DateTime m_time;
};

} // namespace grocella
