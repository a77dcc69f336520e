// The one file by which the tests' program differs from the real one: WebKitWebDriver may drive it.

#include "platform/linux/lockdown.h"

namespace quill {
namespace {

WebKitWebView* hand_over_view(WebKitAutomationSession* /*automation*/, WebKitWebView* view) {
  return view;
}

void on_automation_started(WebKitWebContext* /*context*/, WebKitAutomationSession* automation,
                           WebKitWebView* view) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, "quillbastion");
  webkit_automation_session_set_application_info(automation, info);
  webkit_application_info_unref(info);
  g_signal_connect(automation, "create-web-view", G_CALLBACK(hand_over_view), view);
}

}  // namespace

/// The driver connects through one of the variables that the real program removes.
void lock_down_environment() {}

WebKitWebView* create_web_view(WebKitWebContext* context) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                            "is-controlled-by-automation", TRUE, nullptr));
  g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), view);
  return view;
}

}  // namespace quill
