#pragma once

#include <unknwn.h>

#include <cstddef>
#include <functional>

#include "platform/windows/handles.h"

/// Enough of COM to call an interface by its slot numbers, and to implement a callback.
namespace quill {

/// Base of an interface that is declared by the slots we use. Slots 0 to 2 are `IUnknown`'s.
struct SlotInterface : IUnknown {
 protected:
  template <std::size_t slot, class... Arguments>
  HRESULT call(Arguments... arguments) {
    using Method = HRESULT(STDMETHODCALLTYPE*)(IUnknown*, Arguments...);
    const Method* methods = *reinterpret_cast<const Method* const*>(this);
    return methods[slot](this, arguments...);
  }
};

/// Null when the object lacks the interface, or reports success without giving one.
template <class Wanted>
ComPtr<Wanted> query(IUnknown* object) {
  ComPtr<Wanted> wanted;
  if (FAILED(
          object->QueryInterface(Wanted::kIid, reinterpret_cast<void**>(wanted.GetAddressOf())))) {
    return nullptr;
  }
  return wanted;
}

/// A callback object, whose one method of its own, in slot 3, calls a function.
template <const GUID& iid, class... Arguments>
class Handler final : public IUnknown {
 public:
  using Function = std::function<void(Arguments...)>;

  static ComPtr<Handler> calling(Function function) {
    return ComPtr<Handler>(new Handler(std::move(function)));
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID wanted, void** out) override {
    *out = wanted == iid || wanted == IID_IUnknown ? this : nullptr;
    if (*out == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  /// The arguments are borrowed for the length of the call.
  virtual HRESULT STDMETHODCALLTYPE Invoke(Arguments... arguments) noexcept {
    function_(arguments...);
    return S_OK;
  }

 private:
  explicit Handler(Function function) : function_(std::move(function)) {}

  Function function_;
  ULONG references_ = 0;
};

}  // namespace quill
