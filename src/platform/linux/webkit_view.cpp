/*
 * Wraps a WebKitGTK view as a WebView and carries text between the page and the delegate. The
 * constructor applies the settings, attaches the delegate and installs the bridge, all before the
 * first navigation. A message from the page gets a new id, and its reply object waits in pending_
 * until reply() is called with that id. Navigations are put to the delegate through
 * on_decide_policy. The destructor cuts the ties from WebKit's objects back to this one, since
 * they may outlive it.
 */
#include "platform/linux/webkit_view.h"

#include "platform/linux/lockdown.h"
#include "platform/linux/webkit_context.h"

namespace quill {
namespace {

// Must match the name in kTransport, where the page looks the channel up as messageHandlers.shell.
constexpr const char* kChannel = "shell";
constexpr std::string_view kTransport =
    "(text) => window.webkit.messageHandlers.shell.postMessage(text)";

/// WebKitGTK neither saves passwords nor fills forms, so both are off for good.
class NoAutofill final : public AutofillSettings {
 public:
  bool set_password_autosave_enabled(bool enabled) override { return !enabled; }
  bool set_general_autofill_enabled(bool enabled) override { return !enabled; }
};

gboolean suppress_context_menu(WebKitWebView* /*view*/, WebKitContextMenu* /*menu*/,
                               GdkEvent* /*event*/, WebKitHitTestResult* /*target*/,
                               void* /*unused*/) {
  // TRUE tells WebKit not to show the menu.
  return TRUE;
}

class ViewSettings final : public WebViewSettings {
 public:
  explicit ViewSettings(WebKitWebView* view) : view_(view) {}

  bool set_default_context_menus_enabled(bool enabled) override {
    // The old handler goes first, so that switching the menus off twice does not connect two
    // handlers. The null matches the data it was connected with.
    g_signal_handlers_disconnect_by_func(view_, reinterpret_cast<void*>(suppress_context_menu),
                                         nullptr);
    if (enabled) return true;
    return g_signal_connect(view_, "context-menu", G_CALLBACK(suppress_context_menu), nullptr) != 0;
  }

  bool set_dev_tools_enabled(bool enabled) override {
    WebKitSettings* settings = webkit_web_view_get_settings(view_);
    webkit_settings_set_enable_developer_extras(settings, static_cast<gboolean>(enabled));
    // Reads the setting back, so the result tells what WebKit holds and not what was asked for.
    return (webkit_settings_get_enable_developer_extras(settings) != FALSE) == enabled;
  }

  std::unique_ptr<AutofillSettings> autofill() override { return std::make_unique<NoAutofill>(); }

 private:
  // Holds no reference, so the settings must not be used after the view is gone.
  WebKitWebView* view_;
};

/// WebKitGTK binds the keys for cut, copy and paste itself, but leaves undo and redo to us.
gboolean undo_or_redo(WebKitWebView* view, GdkEventKey* key, void* /*unused*/) {
  // The mask drops Caps Lock and Num Lock, which would otherwise make both comparisons fail.
  const auto modifiers = key->state & gtk_accelerator_get_default_mod_mask();
  const bool is_undo = modifiers == GDK_CONTROL_MASK;
  const bool is_redo = modifiers == (GDK_CONTROL_MASK | GDK_SHIFT_MASK);
  // With Shift held the key arrives as a capital Z, hence the conversion to lower case.
  if (gdk_keyval_to_lower(key->keyval) == GDK_KEY_z && (is_undo || is_redo)) {
    webkit_web_view_execute_editing_command(
        view, is_undo ? WEBKIT_EDITING_COMMAND_UNDO : WEBKIT_EDITING_COMMAND_REDO);
    // WebKit sends a key that the page leaves unhandled here again, which would be a second step.
    return GDK_EVENT_STOP;
  }
  return GDK_EVENT_PROPAGATE;
}

// The decision must be about a navigation or a new window; one about a response is of another
// type, and the cast would not hold. The returned string belongs to the request.
const char* target_of(WebKitPolicyDecision* decision) {
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

}  // namespace

// A new widget has a floating reference. Sinking it gives view_ a reference of its own, next to
// the one that the window's container takes.
WebKitView::WebKitView(WebKitWebContext* context, const WebViewOptions& options,
                       WindowDelegate& delegate)
    : delegate_(delegate), view_(WEBKIT_WEB_VIEW(g_object_ref_sink(create_web_view(context)))) {
  WebKitSettings* settings = webkit_web_view_get_settings(view_.get());
  webkit_settings_set_enable_javascript(settings, static_cast<gboolean>(options.scripts));
  ViewSettings(view_.get()).set_dev_tools_enabled(options.developer_tools);

  serve_requests_with(view_.get(), &delegate_);
  install_bridge();
  g_signal_connect(view_.get(), "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(view_.get(), "key-press-event", G_CALLBACK(undo_or_redo), nullptr);
  // With the view no longer a drop target, a file dropped on it cannot replace the page.
  gtk_drag_dest_unset(widget());
}

// The handlers connected with `this` would be called with a dangling pointer if the view outlived
// this object. The one for undo and redo may stay connected, as it works on the view alone.
WebKitView::~WebKitView() {
  serve_requests_with(view_.get(), nullptr);
  g_signal_handlers_disconnect_by_data(content_manager(), this);
  g_signal_handlers_disconnect_by_data(view_.get(), this);
}

std::unique_ptr<WebViewSettings> WebKitView::settings() {
  return std::make_unique<ViewSettings>(view_.get());
}

void WebKitView::navigate(const std::string& address) {
  webkit_web_view_load_uri(view_.get(), address.c_str());
}

std::optional<std::string> WebKitView::address() {
  // Not the view's own URI, which already names the target of a navigation that may be refused.
  WebKitWebResource* document = webkit_web_view_get_main_resource(view_.get());
  // There is no main resource before the first load.
  if (document == nullptr) return std::nullopt;
  return webkit_web_resource_get_uri(document);
}

void WebKitView::reply(MessageId id, const std::string& text) {
  // Taking the entry out of the map makes an id good for one reply: a second one, or one with an
  // unknown id, does nothing. The references are released when `pending` goes out of scope.
  const auto pending = pending_.extract(id);
  if (!pending) return;
  const ObjectPtr<JSCValue> value(
      jsc_value_new_string(pending.mapped().context.get(), text.c_str()));
  webkit_script_message_reply_return_value(pending.mapped().reply.get(), value.get());
}

WebKitUserContentManager* WebKitView::content_manager() const {
  return webkit_web_view_get_user_content_manager(view_.get());
}

void WebKitView::install_bridge() {
  // Connected before the channel is registered, so that no message can arrive unheard.
  g_signal_connect(content_manager(), "script-message-with-reply-received", G_CALLBACK(on_message),
                   this);
  webkit_user_content_manager_register_script_message_handler_with_reply(content_manager(),
                                                                         kChannel, nullptr);

  // Frames inside the page do not get the script. The two nulls set no list of allowed or blocked
  // addresses, so it runs whatever the document's address is.
  const Owned<WebKitUserScript, webkit_user_script_unref> script(webkit_user_script_new(
      delegate_.start_script(kTransport).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
  webkit_user_content_manager_add_script(content_manager(), script.get());
}

gboolean WebKitView::on_message(WebKitUserContentManager* /*manager*/, JSCValue* message,
                                WebKitScriptMessageReply* reply, WebKitView* self) {
  const MessageId id = ++self->last_id_;
  // Stored before the delegate is called, because the delegate may reply from within on_message,
  // and reply() must then find the entry.
  PendingReply& pending = self->pending_[id];
  // The signal merely lends its arguments. These extra references keep the reply and its context
  // alive until the answer comes.
  pending.reply.reset(webkit_script_message_reply_ref(reply));
  pending.context.reset(JSC_CONTEXT(g_object_ref(jsc_value_get_context(message))));

  const OwnedString text(jsc_value_to_string(message));
  self->delegate_.on_message(id, text ? text.get() : "");
  // TRUE tells WebKit that the reply is taken care of, even if it comes later.
  return TRUE;
}

gboolean WebKitView::on_decide_policy(WebKitWebView* /*view*/, WebKitPolicyDecision* decision,
                                      WebKitPolicyDecisionType type, WebKitView* self) {
  // FALSE leaves responses to WebKit's default policy.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;

  // The type is tested first, so a new window is refused without asking the delegate.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      self->delegate_.may_navigate_to(target_of(decision))) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
  }
  return TRUE;
}

}  // namespace quill
