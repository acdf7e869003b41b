#pragma once

#include "platform/busy_pointer.h"

namespace grocella {

// The hourglass as the application's override cursor. Calls may nest: the pointer comes back
// only when every busy call has been matched by a call that ends it.
class QtBusyPointer final : public BusyPointer {
public:
    ~QtBusyPointer() override;
    void setBusy(bool busy) override;

private:
    int m_depth = 0;
};

} // namespace grocella
