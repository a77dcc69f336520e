// A stand-in for WebView2Loader.dll and the runtime behind it. It reports what the program does,
// and raises the events that the test orders. The variable FAKE_RUNTIME can make it "missing", or
// "old", which is without ICoreWebView2Settings4.

#include <objbase.h>

#include <cstdint>
#include <cstdlib>

#include "com_object.h"
#include "platform/windows/wide.h"
#include "remote.h"

namespace fake {
namespace {

using Text = const wchar_t*;
using Token = std::int64_t*;

// The program gets the addresses of these objects, so they have to last as long as the process.
// Their slots are filled before the environment is handed out.
Object environment, controller, view, settings, settings3, settings4;
Object message_event, navigation_event, new_window_event, resource_event, request, response;
// Each keeps the latest callback registered for its event. A test may order an event only after
// the program has registered, because `invoke` does not check for an empty handler.
Handler on_message, on_navigation, on_new_window, on_resource;

std::wstring source;      // The address of the document.
std::wstring event_text;  // The message or address of the event that is being raised.
// Cleared before a navigation or new window is raised, set by the program's handler during the
// call, and read right after it.
bool is_refused = false;
quill::Json response_content;
IStream* response_body = nullptr;  // Held until the program hands its response in.

bool runtime_is(std::string_view kind) {
  const char* chosen = std::getenv("FAKE_RUNTIME");
  return chosen != nullptr && chosen == kind;
}

HRESULT give(Object& object, Object** out) {
  *out = &object;
  return S_OK;
}

HRESULT keep(Handler& place, void* handler, Text iid, Token token) {
  // Checks the identifier at registration, so a wrong one stops the program before an event is
  // raised.
  place = Handler(handler, iid);
  *token = 1;
  return S_OK;
}

template <class Result>
HRESULT complete_later(void* handler, Text iid, Result result) {
  // The handler is checked now but invoked from the message loop, after the program's call has
  // returned. The result is copied as a bare pointer, so it must point to something that lasts,
  // such as a global object or a literal.
  later([kept = Handler(handler, iid), result] { kept.invoke(S_OK, result); });
  return S_OK;
}

void navigate(const std::wstring& address) {
  event_text = address;
  is_refused = false;
  on_navigation.invoke(&view, &navigation_event);
  // A refused address leaves the document where it was, and the report then says false.
  if (!is_refused) source = address;
  report("navigated", !is_refused);
}

void obey(const std::string& order, const std::wstring& text) {
  // Set before the event is raised, because the handler asks for it through the event object.
  event_text = text;
  if (order == "message") on_message.invoke(&view, &message_event);
  if (order == "request") on_resource.invoke(&view, &resource_event);
  if (order == "navigate") navigate(text);
  // Changes the address without asking the navigation handler, as if the document had got there
  // regardless.
  if (order == "force source") source = text;
  if (order == "new window") {
    is_refused = false;
    on_new_window.invoke(&view, &new_window_event);
    report("opened window", !is_refused);
  }
}

std::string read_all(IStream* stream) {
  // One read of at most 1,000,000 bytes; no stream gives an empty text.
  std::string bytes(1'000'000, '\0');
  ULONG count = 0;
  if (stream != nullptr) stream->Read(bytes.data(), bytes.size(), &count);
  return bytes.substr(0, count);
}

void define_environment() {
  // Slots 0 to 2 belong to `IUnknown`, so 3 is the first of the interface's own.
  environment.set(3, [](Object*, HWND parent, void* handler) {
    if (!IsWindow(parent)) give_up("the controller has no parent window");
    return complete_later(handler, L"6c4819f3-c9b7-4260-8127-c9f5bde7f68c", &controller);
  });
  environment.set(4, [](Object*, IStream* body, int status, Text, Text headers, Object** out) {
    // The body is read now, but reported only when the program sets this response on the event.
    response_content = {
        {"status", status}, {"headers", quill::from_wide(headers)}, {"body", read_all(body)}};
    response_body = body;
    // Keeps the stream alive past the program's own release, so that its count can be examined
    // later.
    response_body->AddRef();
    return give(response, out);
  });
}

void define_controller() {
  controller.set(4, [](Object*, BOOL visible) { return report("IsVisible", visible); });
  controller.set(6, [](Object*, RECT area) {
    // Reports the edges, not a width and height: an area from (10, 20) that is 300 wide has 310 as
    // its third number.
    return report("Bounds", {area.left, area.top, area.right, area.bottom});
  });
  controller.set(12, [](Object*, int reason) { return report("MoveFocus", reason); });
  controller.set(23, [](Object*) { return report("moved"); });
  controller.set(24, [](Object*) { return report("Close"); });
  controller.set(25, [](Object*, Object** out) { return give(view, out); });
}

void define_view() {
  view.set(3, [](Object*, Object** out) { return give(settings, out); });
  view.set(4, [](Object*, wchar_t** out) { return give_text(source, out); });
  view.set(5, [](Object*, Text address) {
    // The text is copied, since the program's pointer need not outlast the call. "Navigate" is
    // reported at once and "navigated" only after the handler has decided.
    later([kept = std::wstring(address)] { navigate(kept); });
    return report_text("Navigate", address);
  });
  view.set(7, [](Object*, void* handler, Token token) {
    return keep(on_navigation, handler, L"9adbe429-f36d-432b-9ddc-f8881fbd76e3", token);
  });
  view.set(27, [](Object*, Text script, void* handler) {
    // The script is only reported, not run; its result is a fixed "1".
    report_text("script", script);
    return complete_later(handler, L"b99369f3-9b11-47b5-bc6f-8e7895fcea17", L"1");
  });
  view.set(33, [](Object*, Text message) { return report_text("message", message); });
  view.set(34, [](Object*, void* handler, Token token) {
    return keep(on_message, handler, L"57213f19-00e6-49fa-8e07-898ea01ecbd2", token);
  });
  view.set(44, [](Object*, void* handler, Token token) {
    return keep(on_new_window, handler, L"d4c185fe-c81c-4989-97af-2d3fa7ab5651", token);
  });
  view.set(55, [](Object*, void* handler, Token token) {
    return keep(on_resource, handler, L"ab00b74c-15f1-4646-80e8-e76341d25d71", token);
  });
  view.set(57, [](Object*, Text pattern, int context) {
    return report("filter", {quill::from_wide(pattern), context});
  });
}

void define_settings() {
  // Only setters are filled in, so a program that reads a setting ends the process.
  settings.set(4, [](Object*, BOOL on) { return report("IsScriptEnabled", on); });
  settings.set(6, [](Object*, BOOL on) { return report("IsWebMessageEnabled", on); });
  settings.set(10, [](Object*, BOOL on) { return report("IsStatusBarEnabled", on); });
  settings.set(12, [](Object*, BOOL on) { return report("AreDevToolsEnabled", on); });
  settings.set(14, [](Object*, BOOL on) { return report("AreDefaultContextMenusEnabled", on); });
  settings.set(18, [](Object*, BOOL on) { return report("IsZoomControlEnabled", on); });
  // The two newer objects offer just their own setters. The older settings have to be set through
  // `settings`.
  settings3.set(24,
                [](Object*, BOOL on) { return report("AreBrowserAcceleratorKeysEnabled", on); });
  settings4.set(26, [](Object*, BOOL on) { return report("IsPasswordAutosaveEnabled", on); });
  settings4.set(28, [](Object*, BOOL on) { return report("IsGeneralAutofillEnabled", on); });

  // Keys are in upper case because `text_of` produces them so.
  settings.interfaces()[L"FDB5AB74-AF33-4854-84F0-0A631DEB5EBA"] = &settings3;
  // Without this entry `QueryInterface` answers E_NOINTERFACE, as a runtime that lacks the
  // interface does.
  if (!runtime_is("old")) {
    settings.interfaces()[L"CB56846C-4168-4D53-B04F-03B6D6796FF2"] = &settings4;
  }
}

void define_events() {
  // One getter serves the message, the navigation and the request, as one text is current at a
  // time.
  const auto give_event_text = [](Object*, wchar_t** out) { return give_text(event_text, out); };
  const auto refuse = [](Object*, BOOL refused) {
    is_refused = refused;
    return S_OK;
  };
  message_event.set(5, give_event_text);
  navigation_event.set(3, give_event_text);
  navigation_event.set(8, refuse);
  new_window_event.set(6, refuse);
  request.set(3, give_event_text);
  resource_event.set(3, [](Object*, Object** out) { return give(request, out); });
  resource_event.set(5, [](Object*, Object* given) {
    // Gives back the reference taken when the response was made. `Release` returns the count that
    // remains, which is 0 if the program has let go of its own.
    report("leaked references", response_body->Release());
    // Null is reported if the program hands in anything but the response made here.
    return report("response", given == &response ? response_content : nullptr);
  });
}

}  // namespace

extern "C" __declspec(dllexport) HRESULT CreateCoreWebView2EnvironmentWithOptions(
    Text browser_folder, Text user_data_folder, void* options, void* handler) {
  if (runtime_is("missing")) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  if (browser_folder != nullptr || options != nullptr) give_up("the program asked for options");
  // With no buffer the call returns the size needed, terminator included, so even an empty
  // variable gives 1 and only an unset one gives 0.
  if (GetEnvironmentVariableW(L"WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", nullptr, 0) != 0) {
    give_up("the environment could pass the browser a debugging flag");
  }

  define_environment();
  define_controller();
  define_view();
  define_settings();
  define_events();
  // Comes before the completion below, which is posted to the window created here. Orders arrive
  // through the same message loop, so none runs before this function returns.
  start_listening(obey);
  report_text("profile", user_data_folder);
  return complete_later(handler, L"4e8a3389-c9d8-4bd2-b6b5-124fee6cc14d", &environment);
}

}  // namespace fake
