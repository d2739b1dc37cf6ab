/*
 * Loads UI Automation's core library once and looks up the functions the board needs, then wraps
 * the event-raising ones as the board's AutomationEvents. Each wrapper checks its function first,
 * so where the library or a function is absent the event is simply not raised.
 */
#include "UiAutomationLibrary.h"

#include <oleauto.h>

#include "AutomationElement.h"
#include "BoardAutomation.h"
#include "UiaProviderInterfaces.h"

namespace morlune {
namespace {

// GetProcAddress gives null for a missing export, and null stays null through both casts, which
// leaves that member of UiaLibrary null.
template <typename Function>
Function Lookup(HMODULE library, const char* name) {
  // Through void (*)(), the one function type a cast to any other does not warn about.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace

const UiaLibrary& Uia() {
  // A function-local static is initialized once, even when first calls race, so the load happens
  // at most once and a failed load is not retried.
  static const UiaLibrary library = [] {
    UiaLibrary found;
    const HMODULE module =
        LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) return found;
    found.returnProvider =
        Lookup<UiaLibrary::ReturnProvider>(module, "UiaReturnRawElementProvider");
    found.hostProvider = Lookup<UiaLibrary::HostProvider>(module, "UiaHostProviderFromHwnd");
    found.raiseEvent = Lookup<UiaLibrary::RaiseEvent>(module, "UiaRaiseAutomationEvent");
    found.raisePropertyChanged =
        Lookup<UiaLibrary::RaisePropertyChanged>(module, "UiaRaiseAutomationPropertyChangedEvent");
    found.raiseNotification =
        Lookup<UiaLibrary::RaiseNotification>(module, "UiaRaiseNotificationEvent");
    found.disconnect = Lookup<UiaLibrary::Disconnect>(module, "UiaDisconnectProvider");
    return found;
  }();
  return library;
}

AutomationEvents SystemAutomationEvents() {
  AutomationEvents events;
  events.raise = [](IRawElementProviderSimple* element, EVENTID event) {
    if (Uia().raiseEvent != nullptr) Uia().raiseEvent(element, event);
  };
  events.textChanged = [](IRawElementProviderSimple* element, PROPERTYID property,
                          const std::wstring& before, const std::wstring& now) {
    if (Uia().raisePropertyChanged == nullptr) return;
    // VariantClear afterwards releases what SetText stored in the two VARIANTs.
    VARIANT old;
    VARIANT current;
    VariantInit(&old);
    VariantInit(&current);
    SetText(&old, before);
    SetText(&current, now);
    Uia().raisePropertyChanged(element, property, old, current);
    VariantClear(&old);
    VariantClear(&current);
  };
  events.notify = [](IRawElementProviderSimple* board, const std::wstring& text) {
    if (Uia().raiseNotification == nullptr) return;
    BSTR spoken = SysAllocString(text.c_str());
    // One activity for every turn: a reader may queue them, and drops none of them.
    BSTR activity = SysAllocString(L"Morlune.Turn");
    Uia().raiseNotification(board, uia::NotificationKindActionCompleted,
                            uia::NotificationProcessingImportantAll, spoken, activity);
    SysFreeString(activity);
    SysFreeString(spoken);
  };
  return events;
}

}  // namespace morlune
