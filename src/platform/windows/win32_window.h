/*
 * Declares the one call that opens a native window with its web view. The window keeps a reference
 * to the delegate, which must outlive it.
 */
#pragma once

#include <memory>

#include "base/result.h"
#include "platform/window.h"
#include "platform/windows/webview2_view.h"

namespace quill {

Result<std::unique_ptr<Window>> create_win32_window(const webview2::Runtime& runtime,
                                                    const WindowOptions& options,
                                                    WindowDelegate& delegate);

}  // namespace quill
