/*
 * Declares WebView2's COM interfaces by slot number, so that no WebView2 header is needed. Each
 * method forwards to `call`, which picks the entry from the object's method table and builds the
 * function's signature from the argument types. The slot and the parameter types must therefore
 * both match the real interface, as the compiler can check neither. Results of asynchronous steps
 * and events come back through the `Handler` types.
 */
#pragma once

#include <cstdint>

#include "platform/windows/com_slots.h"

/// The parts of WebView2's binary interface that we use. Each type stands for the interface of that
/// name with the prefix `ICoreWebView2`; `View` is `ICoreWebView2` itself.
namespace quill::webview2 {

using Text = const wchar_t*;
using Token = std::int64_t;

// The handler types below name these as pointers before they are defined.
struct Controller;
struct Environment;
struct View;

struct MessageArgs : SlotInterface {
  // Fails when the page posted something other than a string. As with the other methods that fill
  // a `wchar_t**`, the caller must free the text, which `receive_string` takes care of.
  HRESULT TryGetWebMessageAsString(wchar_t** text) { return call<5>(text); }
};

struct NavigationArgs : SlotInterface {
  // Slot 3 is the first after those of `IUnknown`. The numbers jump, here from 3 to 8, because the
  // methods between are not declared.
  HRESULT get_Uri(wchar_t** address) { return call<3>(address); }
  HRESULT put_Cancel(BOOL cancel) { return call<8>(cancel); }
};

struct NewWindowArgs : SlotInterface {
  HRESULT put_Handled(BOOL handled) { return call<6>(handled); }
};

struct ResourceRequest : SlotInterface {
  HRESULT get_Uri(wchar_t** address) { return call<3>(address); }
};

struct ResourceArgs : SlotInterface {
  // Hands over a reference that the caller must release, so it belongs in a `ComPtr`.
  HRESULT get_Request(ResourceRequest** request) { return call<3>(request); }
  HRESULT put_Response(IUnknown* response) { return call<5>(response); }
};

// The handler's `QueryInterface` accepts this identifier and that of `IUnknown`, and refuses
// others. It has to be exact, or WebView2 cannot get the callback interface it asks for.
inline constexpr GUID kEnvironmentCreatedIid = {
    0x4e8a3389, 0xc9d8, 0x4bd2, {0xb6, 0xb5, 0x12, 0x4f, 0xee, 0x6c, 0xc1, 0x4d}};
using EnvironmentCreated = Handler<kEnvironmentCreatedIid, HRESULT, Environment*>;

inline constexpr GUID kControllerCreatedIid = {
    0x6c4819f3, 0xc9b7, 0x4260, {0x81, 0x27, 0xc9, 0xf5, 0xbd, 0xe7, 0xf6, 0x8c}};
using ControllerCreated = Handler<kControllerCreatedIid, HRESULT, Controller*>;

// The text is the identifier of the added script, borrowed like the other arguments.
inline constexpr GUID kScriptAddedIid = {
    0xb99369f3, 0x9b11, 0x47b5, {0xbc, 0x6f, 0x8e, 0x78, 0x95, 0xfc, 0xea, 0x17}};
using ScriptAdded = Handler<kScriptAddedIid, HRESULT, Text>;

inline constexpr GUID kMessageReceivedIid = {
    0x57213f19, 0x00e6, 0x49fa, {0x8e, 0x07, 0x89, 0x8e, 0xa0, 0x1e, 0xcb, 0xd2}};
using MessageReceived = Handler<kMessageReceivedIid, View*, MessageArgs*>;

inline constexpr GUID kNavigationStartingIid = {
    0x9adbe429, 0xf36d, 0x432b, {0x9d, 0xdc, 0xf8, 0x88, 0x1f, 0xbd, 0x76, 0xe3}};
using NavigationStarting = Handler<kNavigationStartingIid, View*, NavigationArgs*>;

inline constexpr GUID kNewWindowRequestedIid = {
    0xd4c185fe, 0xc81c, 0x4989, {0x97, 0xaf, 0x2d, 0x3f, 0xa7, 0xab, 0x56, 0x51}};
using NewWindowRequested = Handler<kNewWindowRequestedIid, View*, NewWindowArgs*>;

inline constexpr GUID kResourceRequestedIid = {
    0xab00b74c, 0x15f1, 0x4646, {0x80, 0xe8, 0xe7, 0x63, 0x41, 0xd2, 0x5d, 0x71}};
using ResourceRequested = Handler<kResourceRequestedIid, View*, ResourceArgs*>;

// Getters and setters alternate in the table, so each setter sits one slot after its getter: 3
// reads whether scripts are enabled and 4 sets it.
struct Settings : SlotInterface {
  HRESULT put_IsScriptEnabled(BOOL on) { return call<4>(on); }
  HRESULT put_IsWebMessageEnabled(BOOL on) { return call<6>(on); }
  HRESULT put_IsStatusBarEnabled(BOOL on) { return call<10>(on); }
  HRESULT put_AreDevToolsEnabled(BOOL on) { return call<12>(on); }
  HRESULT put_AreDefaultContextMenusEnabled(BOOL on) { return call<14>(on); }
  HRESULT put_IsZoomControlEnabled(BOOL on) { return call<18>(on); }
};

// A later extension of `Settings`, to be asked for with `query`, which gives null when the runtime
// does not have it. Its slots count on from those of the interfaces it extends.
struct Settings3 : SlotInterface {
  static constexpr GUID kIid = {
      0xfdb5ab74, 0xaf33, 0x4854, {0x84, 0xf0, 0x0a, 0x63, 0x1d, 0xeb, 0x5e, 0xba}};

  HRESULT put_AreBrowserAcceleratorKeysEnabled(BOOL on) { return call<24>(on); }
};

struct Settings4 : SlotInterface {
  static constexpr GUID kIid = {
      0xcb56846c, 0x4168, 0x4d53, {0xb0, 0x4f, 0x03, 0xb6, 0xd6, 0x79, 0x6f, 0xf2}};

  HRESULT put_IsPasswordAutosaveEnabled(BOOL on) { return call<26>(on); }
  HRESULT put_IsGeneralAutofillEnabled(BOOL on) { return call<28>(on); }
};

// Passed as the context of a resource filter, so that the address pattern alone decides which
// requests match.
constexpr int kAllResourceContexts = 0;

struct View : SlotInterface {
  HRESULT get_Settings(Settings** settings) { return call<3>(settings); }
  HRESULT get_Source(wchar_t** address) { return call<4>(address); }
  HRESULT Navigate(Text address) { return call<5>(address); }
  // The token identifies the registration for a later removal, for which no method is declared
  // here. The view keeps its own reference to the handler.
  HRESULT add_NavigationStarting(NavigationStarting* handler, Token* token) {
    return call<7>(handler, token);
  }
  // Affects documents created after the script is installed, so this has to finish before the page
  // is navigated to.
  HRESULT AddScriptToExecuteOnDocumentCreated(Text script, ScriptAdded* handler) {
    return call<27>(script, handler);
  }
  HRESULT PostWebMessageAsString(Text message) { return call<33>(message); }
  HRESULT add_WebMessageReceived(MessageReceived* handler, Token* token) {
    return call<34>(handler, token);
  }
  HRESULT add_NewWindowRequested(NewWindowRequested* handler, Token* token) {
    return call<44>(handler, token);
  }
  // The event is raised just for requests that match a filter added with
  // `AddWebResourceRequestedFilter`, so both calls are needed.
  HRESULT add_WebResourceRequested(ResourceRequested* handler, Token* token) {
    return call<55>(handler, token);
  }
  HRESULT AddWebResourceRequestedFilter(Text pattern, int context) {
    return call<57>(pattern, context);
  }
};

constexpr int kProgrammaticFocus = 0;

struct Controller : SlotInterface {
  HRESULT put_IsVisible(BOOL visible) { return call<4>(visible); }
  // The rectangle is passed by value, and is in the parent window's client coordinates.
  HRESULT put_Bounds(RECT bounds) { return call<6>(bounds); }
  HRESULT MoveFocus(int reason) { return call<12>(reason); }
  // To be called when the parent window moves, so that WebView2 can place its own popups
  // correctly.
  HRESULT NotifyParentWindowPositionChanged() { return call<23>(); }
  HRESULT Close() { return call<24>(); }
  HRESULT get_CoreWebView2(View** view) { return call<25>(view); }
};

struct Environment : SlotInterface {
  // Success here means only that creation has started; the controller arrives later through the
  // handler.
  HRESULT CreateCoreWebView2Controller(HWND parent, ControllerCreated* handler) {
    return call<3>(parent, handler);
  }
  HRESULT CreateWebResourceResponse(IStream* body, int status, Text reason, Text headers,
                                    IUnknown** response) {
    // The response comes as a bare `IUnknown`, which is enough to pass it on to `put_Response`.
    return call<4>(body, status, reason, headers, response);
  }
};

/// The loader's export `CreateCoreWebView2EnvironmentWithOptions`.
using CreateEnvironment = HRESULT STDMETHODCALLTYPE(Text browser_folder, Text user_data_folder,
                                                    IUnknown* options, EnvironmentCreated* handler);

}  // namespace quill::webview2
