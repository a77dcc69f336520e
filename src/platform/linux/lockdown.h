#pragma once

#include <webkit2/webkit2.h>

/// The two decisions that keep the program from being driven or inspected from outside. They have
/// a file to themselves so that the linker can give the tests' program another one.
namespace quill {

/// Removes the variables with which WebKit and GTK would open an inspector or load foreign code.
void lock_down_environment();

/// A new web view that no automation can control.
WebKitWebView* create_web_view(WebKitWebContext* context);

}  // namespace quill
