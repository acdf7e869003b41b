#pragma once

namespace grocella {

// The hourglass pointer shown during long work.
class BusyPointer {
public:
    virtual ~BusyPointer() = default;
    virtual void setBusy(bool busy) = 0;
};

// For the core's tests and for runs without a window.
class NoBusyPointer final : public BusyPointer {
public:
    void setBusy(bool) override {}
};

} // namespace grocella
