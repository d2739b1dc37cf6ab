// The COM plumbing every element of the board shares: references, the interfaces it answers
// to, that its window provides it, and the VARIANTs its properties travel in.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>

#include "UiaProviderInterfaces.h"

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

// Answers a property getter's out-parameter.
template <typename Value>
HRESULT ReturnValue(Value* out, Value value) {
  if (out == nullptr) return E_POINTER;
  *out = value;
  return S_OK;
}

// What every element of the board answers alike: its references, that the window provides it,
// its place on the screen and that it embeds no other roots; each element adds the interfaces
// of its patterns and hands them out in OtherInterface.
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
    return ReturnValue(options, static_cast<enum ProviderOptions>(ProviderOptions));
  }
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) final {
    if (provider == nullptr) return E_POINTER;
    *provider = nullptr;
    if (owner_ == nullptr) return uia::ElementNotAvailable;
    IUnknown* const found = Pattern(pattern);
    return found != nullptr ? ReturnAddRefed(found, provider) : S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) final {
    if (value == nullptr) return E_POINTER;
    VariantInit(value);
    if (owner_ == nullptr) return uia::ElementNotAvailable;
    Property(property, value);
    return S_OK;
  }

  // IRawElementProviderFragment
  HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* bounds) final {
    if (bounds == nullptr) return E_POINTER;
    *bounds = {};
    if (owner_ == nullptr) return uia::ElementNotAvailable;
    *bounds = ScreenBounds();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) final {
    if (roots == nullptr) return E_POINTER;
    *roots = nullptr;
    return S_OK;
  }

 protected:
  virtual ~Element() = default;
  // The interface of one of the element's patterns by its ID, or nullptr.
  virtual void* OtherInterface(REFIID id) = 0;
  // The provider of one of the element's patterns, or nullptr; asked only while its window is
  // there, as are the two below.
  virtual IUnknown* Pattern(PATTERNID pattern) = 0;
  // Writes the property's value into an empty VARIANT, or leaves it empty for none.
  virtual void Property(PROPERTYID property, VARIANT* value) = 0;
  // Where the element is shown, in screen pixels.
  virtual UiaRect ScreenBounds() const = 0;

  BoardAutomation* owner_;

 private:
  LONG references_ = 1;
};

}  // namespace morlune
