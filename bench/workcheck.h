#pragma once

#include "printoutcapture.h"

#include <benchmark/benchmark.h>

#include <string>

namespace vemiro::bench
{

// A benchmark run as the tests run a printout: every message box answered, documents written
// into a folder of its own and recorded, not opened, so nothing waits. A message shown during the
// set-up or the work, or a result the work should have left and did not, stops the benchmark
// with an error: a figure for work that never ran would pass for a fast one.
class WorkCheck : public testing::PrintoutCapture
{
public:
    explicit WorkCheck(benchmark::State& state) : state_(state) {}

    // Whether the benchmark may go on: no message was shown so far and `done` holds. Otherwise
    // the benchmark is stopped, naming the message or `missing`; a loop over the state must
    // then be left.
    bool holds(bool done, const char* missing)
    {
        if (state_.error_occurred())
            return false;
        if (!boxes.shown.isEmpty())
            state_.SkipWithError(
                ("a message was shown: " + boxes.shown.first().prompt.toStdString()).c_str());
        else if (!done)
            state_.SkipWithError(missing);
        return !state_.error_occurred();
    }

private:
    benchmark::State& state_;
};

} // namespace vemiro::bench
