/*
 * Declares the WebKitGTK form of WebView, which keeps the page's unanswered messages by id. The
 * signal handlers are static and receive the object as their last argument, so it must stay at one
 * address while they are connected.
 */
#pragma once

#include <webkit2/webkit2.h>

#include <map>

#include "platform/linux/glib_ptr.h"
#include "platform/window.h"

namespace quill {

class WebKitView final : public WebView {
 public:
  WebKitView(WebKitWebContext* context, const WebViewOptions& options, WindowDelegate& delegate);
  ~WebKitView() override;

  [[nodiscard]] GtkWidget* widget() const { return GTK_WIDGET(view_.get()); }

  std::unique_ptr<WebViewSettings> settings() override;
  void navigate(const std::string& address) override;
  std::optional<std::string> address() override;
  void reply(MessageId id, const std::string& text) override;

 private:
  struct PendingReply {
    Owned<WebKitScriptMessageReply, webkit_script_message_reply_unref> reply;
    ObjectPtr<JSCContext> context;
  };

  void install_bridge();
  [[nodiscard]] WebKitUserContentManager* content_manager() const;

  static gboolean on_message(WebKitUserContentManager* manager, JSCValue* message,
                             WebKitScriptMessageReply* reply, WebKitView* self);
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, WebKitView* self);

  // Not owned, and used by the signal handlers, so it must outlive this object.
  WindowDelegate& delegate_;
  ObjectPtr<WebKitWebView> view_;
  // An entry stays until reply() takes it out; a message that is never answered keeps its
  // references as long as this object lives.
  std::map<MessageId, PendingReply> pending_;
  MessageId last_id_ = 0;
};

}  // namespace quill
