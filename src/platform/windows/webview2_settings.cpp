/*
 * Carries the application's web view options over to WebView2's settings object, which both entry
 * points reach from the controller through its view. One applies a whole set of options and
 * ignores what the runtime refuses; the other hands out wrappers whose setters report success, so
 * a caller can insist on a setting. Interfaces that later runtimes added are queried for at run
 * time, which lets older ones go on without those settings.
 */
#include "platform/windows/webview2_settings.h"

namespace quill::webview2 {
namespace {

ComPtr<Settings> native_settings_of(Controller& controller) {
  ComPtr<View> view;
  if (FAILED(controller.get_CoreWebView2(view.GetAddressOf())) || !view) return nullptr;
  ComPtr<Settings> settings;
  if (FAILED(view->get_Settings(settings.GetAddressOf()))) return nullptr;
  return settings;
}

class Autofill final : public AutofillSettings {
 public:
  explicit Autofill(ComPtr<Settings4> settings) : settings_(std::move(settings)) {}

  bool set_password_autosave_enabled(bool enabled) override {
    return SUCCEEDED(settings_->put_IsPasswordAutosaveEnabled(enabled));
  }

  bool set_general_autofill_enabled(bool enabled) override {
    return SUCCEEDED(settings_->put_IsGeneralAutofillEnabled(enabled));
  }

 private:
  ComPtr<Settings4> settings_;
};

class ViewSettings final : public WebViewSettings {
 public:
  explicit ViewSettings(ComPtr<Settings> settings) : settings_(std::move(settings)) {}

  bool set_default_context_menus_enabled(bool enabled) override {
    return SUCCEEDED(settings_->put_AreDefaultContextMenusEnabled(enabled));
  }

  bool set_dev_tools_enabled(bool enabled) override {
    return SUCCEEDED(settings_->put_AreDevToolsEnabled(enabled));
  }

  std::unique_ptr<AutofillSettings> autofill() override {
    // Null tells the caller that this runtime's settings object lacks the interface. The result
    // holds a reference of its own, so it may outlive this wrapper.
    const auto settings = query<Settings4>(settings_.Get());
    if (!settings) return nullptr;
    return std::make_unique<Autofill>(settings);
  }

 private:
  ComPtr<Settings> settings_;
};

}  // namespace

void apply_options(Controller& controller, const WebViewOptions& options) {
  const auto settings = native_settings_of(controller);
  if (!settings) return;

  settings->put_IsScriptEnabled(options.scripts);
  // Set whatever the options say, because the bridge script sends the page's requests as web
  // messages.
  settings->put_IsWebMessageEnabled(TRUE);
  settings->put_IsStatusBarEnabled(FALSE);
  settings->put_AreDevToolsEnabled(options.developer_tools);
  settings->put_IsZoomControlEnabled(options.zoom_controls);
  if (const auto newer = query<Settings3>(settings.Get())) {
    newer->put_AreBrowserAcceleratorKeysEnabled(options.browser_accelerator_keys);
  }
  if (const auto newer = query<Settings4>(settings.Get())) {
    newer->put_IsGeneralAutofillEnabled(options.general_autofill);
  }
}

std::unique_ptr<WebViewSettings> settings_of(Controller& controller) {
  const auto settings = native_settings_of(controller);
  if (!settings) return nullptr;
  return std::make_unique<ViewSettings>(settings);
}

}  // namespace quill::webview2
