/*
 * Prepares the main window during setup. `setup_main_window` finds the window by its label, titles
 * it and hands it a callback that changes the settings of its web view. If one of those settings
 * cannot be changed, the application exits instead of running without it.
 */
#include "main/main_window.h"

#include "main/app_context.h"
#include "shell/fatal_stop.h"

namespace quill {
namespace {

constexpr int kUnprotectedExitCode = 1;

/// Stops at the first step that fails.
bool switch_off_unsafe_features(WebView& view) {
  const auto settings = view.settings();
  if (!settings) return false;
  if (!settings->set_default_context_menus_enabled(false)) return false;
  if (!settings->set_dev_tools_enabled(false)) return false;

  const auto autofill = settings->autofill();
  if (!autofill) return false;
  if (!autofill->set_password_autosave_enabled(false)) return false;
  return autofill->set_general_autofill_enabled(false);
}

// The callback returns nothing, so a failure here shows in the exit code and not in the result of
// `setup_main_window`.
void apply_webview_protections(App& app, WebView& view) {
  if (switch_off_unsafe_features(view)) return;
  report_error("Cannot apply required desktop webview protections.");
  app.exit(kUnprotectedExitCode);
}

}  // namespace

Result<void> setup_main_window(App& app) {
  WebviewWindow* window = app.webview_window(kMainWindowLabel);
  if (window == nullptr) fatal_stop("main window");

  // Should this fail, the window keeps its configured title.
  window->set_title(kProductName);
  // The callback holds `app` by reference, so the app must live until it has run.
  return window->with_web_view([&](WebView& view) { apply_webview_protections(app, view); });
}

}  // namespace quill
