#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/interface.h"

/// A native window that holds one web view. Everything here belongs to the main thread.
namespace quill {

/// In logical pixels.
struct Size {
  int width;
  int height;
};

/// A web view that lacks one of these features has it off.
struct WebViewOptions {
  bool scripts;
  bool browser_accelerator_keys;
  bool general_autofill;
  bool developer_tools;
  bool zoom_controls;
};

/// A window is always framed, resizable, centred on the screen, and shown with the focus.
struct WindowOptions {
  std::string title;
  Size size;
  Size minimum_size;
  bool maximised;
  WebViewOptions web_view;
};

struct ResourceResponse {
  int status;
  std::string reason;
  std::string media_type;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

/// Pairs a message from the page with its reply.
using MessageId = std::uint64_t;

/// What a window asks of its owner.
class WindowDelegate : public Interface {
 public:
  /// The script to run in every document before the document's own. `transport` is a JavaScript
  /// expression for a function that sends a string to `on_message` and promises the reply.
  virtual std::string start_script(std::string_view transport) = 0;

  /// Answers a request to the application's origin.
  virtual ResourceResponse serve(std::string_view address) = 0;

  /// Asked before every navigation. New windows and dropped files are refused without asking.
  virtual bool may_navigate_to(std::string_view address) = 0;

  virtual void on_message(MessageId id, std::string_view text) = 0;

  /// The user has closed the window.
  virtual void on_closed() = 0;
};

/// Each setter tells whether the setting now holds.
class AutofillSettings : public Interface {
 public:
  virtual bool set_password_autosave_enabled(bool enabled) = 0;
  virtual bool set_general_autofill_enabled(bool enabled) = 0;
};

/// Each setter tells whether the setting now holds.
class WebViewSettings : public Interface {
 public:
  virtual bool set_default_context_menus_enabled(bool enabled) = 0;
  virtual bool set_dev_tools_enabled(bool enabled) = 0;

  /// Null when the web view is too old to offer them.
  virtual std::unique_ptr<AutofillSettings> autofill() = 0;
};

class WebView : public Interface {
 public:
  /// Null when they cannot be obtained.
  virtual std::unique_ptr<WebViewSettings> settings() = 0;

  virtual void navigate(const std::string& address) = 0;

  /// The address of the document that is shown.
  virtual std::optional<std::string> address() = 0;

  /// Hands the page the reply to one of its messages, as data and never as script.
  virtual void reply(MessageId id, const std::string& text) = 0;
};

class Window : public Interface {
 public:
  virtual bool set_title(const std::string& title) = 0;

  /// Null once the window is closed.
  virtual WebView* web_view() = 0;
};

}  // namespace quill
