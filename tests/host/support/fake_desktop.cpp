/*
 * Implements the desktop interfaces on top of a Stage that the test owns. Start-up steps go
 * through Stage::attempt, which notes them and decides whether they succeed. Addresses, replies
 * and dialogs go into mailboxes for the test to take, and the functions that the test or wake puts
 * into events run in the loop of run. The stage must outlive the desktop and its windows, which
 * hold only references.
 */
#include "support/fake_desktop.h"

namespace quill {
namespace {

// Puts the requested state into the step's name, so a protection switched the wrong way shows up
// as a different step.
std::string switched(const std::string& feature, bool enabled) {
  return feature + (enabled ? " on" : " off");
}

class FakeSettings final : public WebViewSettings, public AutofillSettings {
 public:
  explicit FakeSettings(Stage& stage) : stage_(stage) {}

  bool set_default_context_menus_enabled(bool on) override {
    return stage_.attempt(switched("menus", on));
  }
  bool set_dev_tools_enabled(bool on) override { return stage_.attempt(switched("tools", on)); }
  bool set_password_autosave_enabled(bool on) override {
    return stage_.attempt(switched("autosave", on));
  }
  bool set_general_autofill_enabled(bool on) override {
    return stage_.attempt(switched("autofill", on));
  }

  // Null means that the newer interface is not available; otherwise a second object reports to the
  // same stage.
  std::unique_ptr<AutofillSettings> autofill() override {
    return stage_.attempt("newer settings") ? std::make_unique<FakeSettings>(stage_) : nullptr;
  }

 private:
  Stage& stage_;
};

class FakeWindow final : public Window, public WebView {
 public:
  // The page reference stays valid when more windows open, because adding to the end of a deque
  // does not move its elements.
  FakeWindow(Stage& stage, Stage::Page& page) : stage_(stage), page_(page) {}

  bool set_title(const std::string& /*title*/) override { return stage_.attempt("title"); }
  // Not noted as a step, so a normal start shows no trace of it; only the failing name has an
  // effect.
  WebView* web_view() override { return stage_.failing_step == "web view" ? nullptr : this; }

  std::unique_ptr<WebViewSettings> settings() override {
    return stage_.attempt("settings") ? std::make_unique<FakeSettings>(stage_) : nullptr;
  }

  // The address is stored before it is announced, so a test that waits for loaded finds it set.
  void navigate(const std::string& address) override {
    page_.address = address;
    stage_.loaded.put(address);
  }

  // Reads the page's field each time, so a test can show a foreign address by changing it.
  std::optional<std::string> address() override { return page_.address; }
  void reply(MessageId /*id*/, const std::string& text) override { page_.replies.put(text); }

 private:
  Stage& stage_;
  Stage::Page& page_;
};

class FakeDesktop final : public Desktop, public FileDialogs {
 public:
  explicit FakeDesktop(Stage& stage) : stage_(stage) {}

  [[nodiscard]] std::string app_origin() const override { return "quillbastion://localhost"; }

  Result<std::unique_ptr<Window>> create_window(const WindowOptions& /*options*/,
                                                WindowDelegate& delegate) override {
    // A refused window leaves no page behind, as the page is added only afterwards.
    if (!stage_.attempt("window")) return failure("no room");
    Stage::Page& page = stage_.pages.emplace_back();
    page.delegate = &delegate;
    return std::make_unique<FakeWindow>(stage_, page);
  }

  // Waits for an event, runs it, then looks at quit_. A quit from within an event therefore ends
  // the loop right after that event.
  void run(std::function<void()> on_wake) override {
    on_wake_ = std::move(on_wake);
    while (!quit_) stage_.events.take()();
  }

  // on_wake_ is looked up when the event runs, so a wake that comes before run is not lost.
  void wake() override {
    stage_.events.put([this] { on_wake_(); });
  }

  void quit() override { quit_ = true; }

  FileDialogs& dialogs() override { return *this; }

  // The callback stays with the dialog until the test answers it or cancel_all does.
  void show(const DialogOptions& options, DialogCallback done) override {
    stage_.dialogs.put({options, std::move(done)});
  }

  // Answers each waiting dialog with no choice, as if the user had cancelled it.
  void cancel_all() override {
    while (!stage_.dialogs.empty()) stage_.dialogs.take().done(std::nullopt);
  }

 private:
  Stage& stage_;
  std::function<void()> on_wake_;
  bool quit_ = false;
};

}  // namespace

Result<std::unique_ptr<Desktop>> open_fake_desktop(Stage& stage) {
  if (!stage.attempt("desktop")) return failure("no screen");
  return std::make_unique<FakeDesktop>(stage);
}

}  // namespace quill
