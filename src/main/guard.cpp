/*
 * Checks the address that the window shows at the time of the call, then its label; an unreadable
 * address is a refusal.
 */
#include "main/guard.h"

#include "main/app_context.h"
#include "shell/origin.h"

namespace quill {

Result<void> ensure_trusted_window(const WebviewWindow& window) {
  const auto url = window.url();
  if (!url) return failure("Invalid window");
  if (!is_app_address(*url) || window.label() != kMainWindowLabel) {
    return failure("Untrusted application window");
  }
  return {};
}

}  // namespace quill
