#pragma once

#include "printoutcapture.h"
#include "scripted.h"

#include <benchmark/benchmark.h>

#include <string>

namespace vemiro::bench
{

// A benchmark run as the tests run a printout: every message box answered, every file or colour
// dialog cancelled, documents written into a folder of its own and recorded, not opened, so
// nothing waits. A message or dialog shown during the set-up or the work, or a result the work
// should have left and did not, stops the benchmark with an error: a figure for work that never
// ran would pass for a fast one. A benchmark whose work asks for a file on purpose answers it
// with a ScriptedFileDialogs of its own, which takes the dialogs over while it lives.
class WorkCheck : public testing::PrintoutCapture
{
public:
    explicit WorkCheck(benchmark::State& state) : state_(state) {}

    // Whether the benchmark may go on: no message or dialog was shown so far and `done` holds.
    // Otherwise the benchmark is stopped, naming the message, the dialog or `missing`; a loop
    // over the state must then be left.
    bool holds(bool done, const char* missing)
    {
        if (state_.error_occurred())
            return false;
        if (!boxes.shown.isEmpty())
            state_.SkipWithError(
                ("a message was shown: " + boxes.shown.first().prompt.toStdString()).c_str());
        else if (!dialogs.asked.isEmpty())
            state_.SkipWithError(dialogShown(dialogs.asked.first()).c_str());
        else if (!done)
            state_.SkipWithError(missing);
        return !state_.error_occurred();
    }

    testing::ScriptedFileDialogs dialogs;

private:
    static std::string dialogShown(const testing::ScriptedFileDialogs::Asked& dialog)
    {
        const std::string title = '"' + dialog.request.title.toStdString() + '"';
        if (dialog.kind == QLatin1String("color"))
            return "a colour dialog was shown: " + title;
        return "a file dialog was shown: " + dialog.kind.toStdString() + ' ' + title;
    }

    benchmark::State& state_;
};

} // namespace vemiro::bench
