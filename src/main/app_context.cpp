/*
 * Builds the configuration that the shell starts from. `app_context` gathers it from helpers that
 * take no input and share no state, so their order does not matter. The window label ties the
 * parts together: the window is created under it, the permissions name it, and the guard compares
 * against it.
 */
#include "main/app_context.h"

#include "main/embedded_page.h"

namespace quill {
namespace {

Identity identity() {
  return {
      .product_name = kProductName,
      .version = APP_VERSION,
      .identifier = "com.quillbastion.desktop",
      .description = APP_DESCRIPTION,
      .package_name = "quillbastion",
  };
}

WindowConfig main_window() {
  const WebViewOptions web_view{
      .scripts = true,
      .browser_accelerator_keys = false,
      .general_autofill = false,
      .developer_tools = false,
      .zoom_controls = false,
  };
  const WindowOptions options{
      .title = kProductName,
      .size = {1120, 720},
      .minimum_size = {520, 420},
      .maximised = true,
      .web_view = web_view,
  };
  return {.label = kMainWindowLabel, .content = "index.html", .options = options};
}

std::vector<std::string> content_security_policy() {
  return {
      "default-src 'self'",
      // Argon2id runs as WebAssembly, which the page compiles at run time.
      "script-src 'self' 'wasm-unsafe-eval'",
      "style-src 'self'",
      // The shell adds the origin of its bridge, which differs between systems.
      "connect-src ipc:",
      "img-src 'self' data:",
      "object-src 'none'",
      "frame-src 'none'",
      "base-uri 'none'",
      "form-action 'none'",
  };
}

}  // namespace

AppContext app_context() {
  AppContext context;
  context.identity = identity();
  context.windows = {main_window()};
  context.policy = content_security_policy();
  context.assets = embedded_assets();
  // The key names the same page as `content` in `main_window`, here with a leading slash, so
  // renaming the page means changing both.
  context.script_hashes["/index.html"] = embedded_script_hash();
  // Each entry pairs a shell command with the one window label that may use it.
  context.permissions = {
      {"plugin:event|listen", kMainWindowLabel},
      {"plugin:event|unlisten", kMainWindowLabel},
  };
  return context;
}

}  // namespace quill
