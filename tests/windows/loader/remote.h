#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "base/json.h"

/// The line to the test, which plays the browser: one JSON array to a line in each direction, over
/// the program's standard output and input.
namespace fake {

using Order = std::function<void(const std::string& name, const std::wstring& text)>;

/// From now on, hands each order of the test to `obey`, on this thread.
void start_listening(Order obey);

/// Runs the job from this thread's message loop, as the real runtime does with its completions.
void later(std::function<void()> job);

HRESULT report(const std::string& name, const quill::Json& detail = nullptr);
HRESULT report_text(const std::string& name, const wchar_t* text);

[[noreturn]] void give_up(const char* reason);

}  // namespace fake
