/*
 * Hosts one web view and links its page to a window delegate. `create` makes the controller,
 * registers the handlers, applies the options and adds the bridge script, all before the caller
 * gets an object to navigate. From then on a message from the page arrives as an id, a colon and
 * text, goes to the delegate, and is answered through `reply` under the same id. The delegate also
 * decides on navigations and supplies the content for requests under the application's origin.
 */
#include "platform/windows/webview2_view.h"

#include <shlwapi.h>

#include <charconv>

#include "platform/windows/webview2_runtime.h"
#include "platform/windows/webview2_settings.h"
#include "platform/windows/wide.h"

namespace quill::webview2 {
namespace {

/// WebView2's messages have no replies, so a message and its reply start with the same id and a
/// colon. Ids start from the clock, so that no reply to an earlier document can match.
constexpr std::string_view kTransport = R"js((() => {
  const { webview } = window.chrome;
  const waiting = new Map();
  let lastId = Date.now() * 1000;

  webview.addEventListener("message", ({ data }) => {
    const colon = data.indexOf(":");
    const id = Number(data.slice(0, colon));
    waiting.get(id)?.(data.slice(colon + 1));
    waiting.delete(id);
  });

  return (text) => new Promise((resolve) => {
    waiting.set(++lastId, resolve);
    webview.postMessage(`${lastId}:${text}`);
  });
})())js";

// The line break goes in front of each further header, so the block ends without one, and a
// response with no extra headers is a single line.
std::wstring header_lines(const ResourceResponse& response) {
  std::string lines = "Content-Type: " + response.media_type;
  for (const auto& [name, value] : response.headers) lines.append("\r\n" + name + ": " + value);
  return to_wide(lines);
}

/// Null on failure.
ComPtr<IUnknown> to_native(Environment& environment, const ResourceResponse& response) {
  // The stream takes a copy of the body, so the response may be destroyed once the native object
  // exists.
  ComPtr<IStream> body;
  // Not `Attach`, which under MinGW adds a reference that nobody releases.
  *body.GetAddressOf() =
      SHCreateMemStream(reinterpret_cast<const BYTE*>(response.body.data()), response.body.size());
  ComPtr<IUnknown> native;
  environment.CreateWebResourceResponse(body.Get(), response.status,
                                        to_wide(response.reason).c_str(),
                                        header_lines(response).c_str(), native.GetAddressOf());
  return native;
}

}  // namespace

Result<std::unique_ptr<HostedView>> HostedView::create(const Runtime& runtime, HWND parent,
                                                       const WebViewOptions& options,
                                                       WindowDelegate& delegate) {
  const auto controller = create_controller(*runtime.environment.Get(), parent);
  if (!controller) return failure(controller.error());

  // Owned from here on, so a failure in a later step destroys it and thereby closes the
  // controller.
  auto hosted = std::make_unique<HostedView>(runtime, *controller, delegate);
  if (!hosted->connect()) return failure("WebView2 refused the application's event handlers");
  apply_options(hosted->controller(), options);

  const auto bridged = add_start_script(*hosted->view_.Get(), delegate.start_script(kTransport));
  if (!bridged) return failure(bridged.error());
  return hosted;
}

std::unique_ptr<WebViewSettings> HostedView::settings() { return settings_of(controller()); }

void HostedView::navigate(const std::string& address) { view_->Navigate(to_wide(address).c_str()); }

std::optional<std::string> HostedView::address() {
  const auto source = receive_string([&](wchar_t** out) { return view_->get_Source(out); });
  if (!source) return std::nullopt;
  return from_wide(source.get());
}

// The page cuts at the first colon, so the text may hold more of them: id 17 and `a:b` travel as
// `17:a:b`.
void HostedView::reply(MessageId id, const std::string& text) {
  view_->PostWebMessageAsString(to_wide(std::to_string(id) + ':' + text).c_str());
}

bool HostedView::connect() {
  if (FAILED(controller_->get_CoreWebView2(view_.GetAddressOf())) || !view_) return false;

  const auto message =
      MessageReceived::calling([this](View*, MessageArgs* event) { on_message(*event); });
  const auto navigation =
      NavigationStarting::calling([this](View*, NavigationArgs* event) { on_navigation(*event); });
  const auto request =
      ResourceRequested::calling([this](View*, ResourceArgs* event) { on_request(*event); });
  // Handled, with no window given in return, means refused. A dropped file arrives this way too.
  const auto new_window =
      NewWindowRequested::calling([](View*, NewWindowArgs* event) { event->put_Handled(TRUE); });
  // The wildcard covers the paths below the origin. Without this filter, WebView2 would not raise
  // the request event at all.
  const auto own_addresses = to_wide(runtime_.app_origin + "/*");

  // One variable serves all four registrations, because no handler is removed singly. They hold a
  // bare `this`, which stays valid until the destructor closes the controller.
  Token token = 0;
  return SUCCEEDED(view_->add_WebMessageReceived(message.Get(), &token)) &&
         SUCCEEDED(view_->add_NavigationStarting(navigation.Get(), &token)) &&
         SUCCEEDED(view_->add_NewWindowRequested(new_window.Get(), &token)) &&
         SUCCEEDED(view_->add_WebResourceRequested(request.Get(), &token)) &&
         SUCCEEDED(
             view_->AddWebResourceRequestedFilter(own_addresses.c_str(), kAllResourceContexts));
}

void HostedView::on_message(MessageArgs& event) {
  const auto wide =
      receive_string([&](wchar_t** out) { return event.TryGetWebMessageAsString(out); });
  if (!wide) return;

  const std::string message = from_wide(wide.get());
  const char* end = message.data() + message.size();
  MessageId id = 0;
  // `17:hello` gives id 17 and stops at the colon. A bare `17` stops at `end`, where the string's
  // closing NUL can still be read and fails the test below. An id too large for the type is
  // reported as an error.
  const auto [colon, error] = std::from_chars(message.data(), end, id);
  // Without an id it did not come through the bridge, and nobody waits for a reply.
  if (error != std::errc() || *colon != ':') return;
  // The view points into the local string, so the delegate must copy whatever it needs after the
  // call.
  delegate_.on_message(id, std::string_view(colon + 1, end));
}

void HostedView::on_navigation(NavigationArgs& event) {
  const auto target = receive_string([&](wchar_t** out) { return event.get_Uri(out); });
  // A target that cannot be read is cancelled, just like one that the delegate refuses.
  if (!target || !delegate_.may_navigate_to(from_wide(target.get()))) event.put_Cancel(TRUE);
}

void HostedView::on_request(ResourceArgs& event) {
  ComPtr<ResourceRequest> request;
  event.get_Request(request.GetAddressOf());
  // A missing request counts as a failed read, so it takes the same path as an unreadable address.
  const auto address =
      receive_string([&](wchar_t** out) { return request ? request->get_Uri(out) : E_FAIL; });

  // Even an unreadable request gets a response: without one it would go to the network.
  const auto response = delegate_.serve(address ? from_wide(address.get()) : "");
  event.put_Response(to_native(*runtime_.environment.Get(), response).Get());
}

}  // namespace quill::webview2
