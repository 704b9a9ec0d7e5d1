#pragma once
// The calculation state kept aside while the calculation runs for other inputs (the
// reinforcement search computes the curves of every bar set it tries) and put back as it
// was when the keeper ends, also when the run fails, so the window's curves stay its own.

#include <memory>

namespace zw {

class KeptState {
public:
    KeptState();
    ~KeptState();
    KeptState(const KeptState &) = delete;
    KeptState &operator=(const KeptState &) = delete;

private:
    struct Values;
    std::unique_ptr<Values> values_;
};

} // namespace zw
