#pragma once

#include <string>

#include "base/result.h"
#include "platform/path.h"
#include "platform/windows/webview2_api.h"

/// WebView2's asynchronous steps of start-up. Each runs the thread's messages until it is complete,
/// and each failure names WebView2.
namespace quill::webview2 {

/// Loads the loader that lies beside the program, and through it the installed runtime.
Result<ComPtr<Environment>> create_environment(const Path& profile_folder);

Result<ComPtr<Controller>> create_controller(Environment& environment, HWND parent);

/// Once this succeeds, the script runs at the start of every document.
Result<void> add_start_script(View& view, const std::string& script);

}  // namespace quill::webview2
