/*
 * Sets up the WebKit context that the views share and answers requests to the application's
 * protocol. The protocol is registered once per context, but the answers come from each view's own
 * delegate, which serve_requests_with attaches to the view. For a request, on_request finds the
 * delegate on the view that asked, calls its serve(), and finish_request turns the result into a
 * WebKit response.
 */
#include "platform/linux/webkit_context.h"

#include <array>
#include <string_view>

#include "platform/files.h"

namespace quill {
namespace {

constexpr const char* kDelegateKey = "window-delegate";

void finish_request(WebKitURISchemeRequest* request, const ResourceResponse& answer) {
  // g_bytes_new copies the body, so WebKit can go on reading the stream after `answer` is gone.
  const Owned<GBytes, g_bytes_unref> bytes(g_bytes_new(answer.body.data(), answer.body.size()));
  const ObjectPtr<GInputStream> body(g_memory_input_stream_new_from_bytes(bytes.get()));
  const ObjectPtr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(body.get(), static_cast<gint64>(answer.body.size())));

  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", answer.media_type.c_str());
  for (const auto& [name, value] : answer.headers) {
    // Appending keeps headers that share a name as separate entries, where replacing would leave
    // just the last.
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  // The response takes over the headers, so they must not be freed here.
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  webkit_uri_scheme_response_set_content_type(response.get(), answer.media_type.c_str());
  webkit_uri_scheme_response_set_status(response.get(), answer.status, answer.reason.c_str());
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void on_request(WebKitURISchemeRequest* request, void* /*unused*/) {
  WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
  auto* delegate = static_cast<WindowDelegate*>(g_object_get_data(G_OBJECT(view), kDelegateKey));
  // Null once the view's owner has detached itself, which can happen while WebKit still keeps the
  // view alive.
  if (delegate == nullptr) return;
  finish_request(request, delegate->serve(webkit_uri_scheme_request_get_uri(request)));
}

void register_protocol(WebKitWebContext* context, const char* protocol) {
  webkit_web_context_register_uri_scheme(context, protocol, on_request, nullptr, nullptr);
  // WebCrypto and the clipboard need a secure origin, and module scripts one that knows CORS.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, protocol);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, protocol);
}

/// Under the C locale WebKit would pick a collator that tells "Bank" from "bank".
void use_english_if_no_language_is_named(WebKitWebContext* context) {
  // A null argument asks for the locale without changing it. A program starts in the C locale, so
  // the answer means something only after the environment's locale has been applied, as
  // initialising GTK does.
  const std::string_view locale = setlocale(LC_CTYPE, nullptr);
  // "C.UTF-8" counts as naming no language, while "de_DE.UTF-8" returns here and leaves the choice
  // to WebKit.
  if (locale != "C" && locale != "POSIX" && !locale.starts_with("C.")) return;
  const std::array<const char*, 2> languages = {"en-US", nullptr};
  webkit_web_context_set_preferred_languages(context, languages.data());
}

}  // namespace

ObjectPtr<WebKitWebContext> create_web_context(const DesktopOptions& options) {
  // Created here to be private. The page stores nothing, so it works without the folder too.
  native_file_system().create_folders(options.profile_folder);
  const Path cache_folder = options.profile_folder / "cache";
  const ObjectPtr<WebKitWebsiteDataManager> profile(webkit_website_data_manager_new(
      "base-data-directory", options.profile_folder.bytes().c_str(),  //
      "base-cache-directory", cache_folder.bytes().c_str(), nullptr));

  // The context takes its own reference to the data manager, so `profile` may drop this one on
  // return.
  ObjectPtr<WebKitWebContext> context(
      webkit_web_context_new_with_website_data_manager(profile.get()));
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  use_english_if_no_language_is_named(context.get());
  register_protocol(context.get(), options.protocol.c_str());
  return context;
}

// Stores a bare pointer without a destructor: the delegate must stay alive until null replaces it
// or the view is gone.
void serve_requests_with(WebKitWebView* view, WindowDelegate* delegate) {
  g_object_set_data(G_OBJECT(view), kDelegateKey, delegate);
}

}  // namespace quill
