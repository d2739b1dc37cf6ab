// The COM plumbing every element of the board shares: references, the interfaces it answers
// to, that its window provides it, and the VARIANTs its properties travel in.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>

namespace morlune {

class BoardAutomation;

inline void SetText(VARIANT* value, const std::wstring& text) {
  value->vt = VT_BSTR;
  value->bstrVal = SysAllocString(text.c_str());
}

inline void SetBool(VARIANT* value, bool flag) {
  value->vt = VT_BOOL;
  value->boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

inline void SetInt(VARIANT* value, int number) {
  value->vt = VT_I4;
  value->lVal = number;
}

// Called as COM objects of the window's apartment: every call reaches the window's own thread,
// where the game is played.
constexpr int ProviderOptions =
    ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading;

// Hands out `object` as the interface asked for, counting the reference the caller now holds.
template <typename Interface>
HRESULT ReturnAddRefed(Interface* object, IUnknown** out) {
  *out = object;
  object->AddRef();
  return S_OK;
}

// What every element of the board answers alike: its references, that the window provides it,
// and its place among the fragments; each element adds the interfaces of its patterns and
// hands them out in OtherInterface.
template <typename... Patterns>
class Element : public IRawElementProviderSimple,
                public IRawElementProviderFragment,
                public Patterns... {
 public:
  explicit Element(BoardAutomation& owner) : owner_(&owner) {}
  // The window has gone: the element answers that it is no longer there.
  void Disown() { owner_ = nullptr; }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) final {
    if (out == nullptr) return E_POINTER;
    if (id == IID_IUnknown || id == IID_IRawElementProviderSimple) {
      *out = static_cast<IRawElementProviderSimple*>(this);
    } else if (id == IID_IRawElementProviderFragment) {
      *out = static_cast<IRawElementProviderFragment*>(this);
    } else {
      *out = OtherInterface(id);
    }
    if (*out == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() final { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() final {
    const ULONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  // IRawElementProviderSimple
  HRESULT STDMETHODCALLTYPE get_ProviderOptions(enum ProviderOptions* options) final {
    if (options == nullptr) return E_POINTER;
    *options = static_cast<enum ProviderOptions>(ProviderOptions);
    return S_OK;
  }

 protected:
  virtual ~Element() = default;
  // The interface of one of the element's patterns by its ID, or nullptr.
  virtual void* OtherInterface(REFIID id) = 0;

  BoardAutomation* owner_;

 private:
  LONG references_ = 1;
};

}  // namespace morlune
