/*
 * Builds COM objects from tables of function pointers, and wraps the callbacks that the program
 * passes in. A slot ends the process until `set` gives it a method, and identifiers are checked by
 * `QueryInterface` on both sides.
 */
#include "com_object.h"

#include <objbase.h>

#include "remote.h"

namespace fake {
namespace {

std::wstring text_of(const GUID& iid) {
  // 38 characters and the terminator. Dropping the braces leaves the 36 that serve as a key.
  std::array<wchar_t, 39> braced{};
  StringFromGUID2(iid, braced.data(), braced.size());
  return {braced.data() + 1, 36};
}

}  // namespace

Object::Object() {
  // Points into this very object, so a copy would still use the table of the original.
  table_ = slots_.data();
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    set(slot,
        [](Object*) { give_up("the program called a slot that the interface does not offer"); });
  }
  set(0, [](Object* self, const GUID* iid, Object** out) {
    const auto found = self->interfaces_.find(text_of(*iid));
    *out = found != self->interfaces_.end() ? found->second : nullptr;
    return *out != nullptr ? S_OK : E_NOINTERFACE;
  });
  // These objects live as long as the process, so references need no counting.
  set(1, [](Object*) { return ULONG{2}; });
  set(2, [](Object*) { return ULONG{1}; });
}

Handler::Handler(void* object, const std::wstring& iid) {
  GUID wanted{};
  IIDFromString((L'{' + iid + L'}').c_str(), &wanted);
  // The reference gained here is not released, which keeps the callback alive.
  if (FAILED(static_cast<IUnknown*>(object)->QueryInterface(wanted, &object_))) {
    give_up("a handler does not answer to its identifier");
  }
}

HRESULT give_text(const std::wstring& text, wchar_t** out) {
  *out = static_cast<wchar_t*>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
  wcscpy(*out, text.c_str());
  return S_OK;
}

}  // namespace fake
