/*
 * Styles native windows through two functions looked up in dwmapi.dll at run time. The library
 * handle and function pointers are cached in statics at first use, and a missing library or
 * function turns into a false result instead of a failure to start. Both public setters end in one
 * helper that writes an integer attribute; the backdrop setter first adjusts the frame margins.
 * Outside Windows the same functions are stubs that return false.
 */
#include "tessui/tessui_dwm.h"

#ifdef Q_OS_WIN
#include <QOperatingSystemVersion>

#include <windows.h>
#endif

namespace tessui::dwm {

#ifdef Q_OS_WIN
namespace {

// DWMWINDOWATTRIBUTE values from the Windows SDK; older SDKs lack the names.
constexpr DWORD kUseImmersiveDarkMode = 20;
constexpr DWORD kSystemBackdropType = 38;
// DWM_SYSTEMBACKDROP_TYPE: auto, none, main window (Mica), transient (Acrylic), tabbed.
constexpr int kBackdropNone = 1;
constexpr int kBackdropMica = 2;
constexpr int kBackdropAcrylic = 3;
constexpr int kBackdropTabbed = 4;

// Passed straight to the system, so it must keep the layout of the SDK's MARGINS: four ints in
// this order.
struct Margins
{
    int left, right, top, bottom;
};

using SetAttribute = HRESULT(WINAPI *)(HWND, DWORD, LPCVOID, DWORD);
using ExtendFrame = HRESULT(WINAPI *)(HWND, const Margins *);

// dwmapi.dll is loaded on first use so the program needs no import library for it.
HMODULE dwmapi()
{
    static const HMODULE module = LoadLibraryW(L"dwmapi.dll");
    return module;
}

SetAttribute set_attribute_function()
{
    // The lookup runs once; a null result is kept too, so a failed lookup is not retried.
    static const auto function = dwmapi()
        ? reinterpret_cast<SetAttribute>(reinterpret_cast<void *>(GetProcAddress(dwmapi(), "DwmSetWindowAttribute")))
        : nullptr;
    return function;
}

ExtendFrame extend_frame_function()
{
    static const auto function = dwmapi() ? reinterpret_cast<ExtendFrame>(reinterpret_cast<void *>(
                                     GetProcAddress(dwmapi(), "DwmExtendFrameIntoClientArea")))
                                          : nullptr;
    return function;
}

// A null handle or missing function gives false without a call; otherwise the HRESULT decides.
bool set_int_attribute(WId handle, DWORD attribute, int value)
{
    const SetAttribute function = set_attribute_function();
    return handle && function
        && SUCCEEDED(function(reinterpret_cast<HWND>(handle), attribute, &value, sizeof(value)));
}

int backdrop_value(TessUI::BackdropEffect effect)
{
    switch (effect) {
    case TessUI::BackdropEffect::Mica:
        return kBackdropMica;
    case TessUI::BackdropEffect::Acrylic:
        return kBackdropAcrylic;
    case TessUI::BackdropEffect::Tabbed:
        return kBackdropTabbed;
    case TessUI::BackdropEffect::None:
        break;
    }
    return kBackdropNone;
}

} // namespace

// Build 22000 gives false, 22621 gives true.
bool backdrop_supported()
{
    static const bool supported = QOperatingSystemVersion::current()
        >= QOperatingSystemVersion(QOperatingSystemVersion::Windows, 10, 0, 22621);
    return supported;
}

bool set_dark_frame(WId handle, bool dark)
{
    return set_int_attribute(handle, kUseImmersiveDarkMode, dark ? TRUE : FALSE);
}

bool set_backdrop(WId handle, TessUI::BackdropEffect effect)
{
    if (!handle || !backdrop_supported())
        return false;
    const bool material = effect != TessUI::BackdropEffect::None;
    // The material shows through only where the frame is extended over the client area.
    if (const ExtendFrame extend = extend_frame_function()) {
        // Margins of -1 extend the frame over the whole client area; zeros undo that when the
        // material is removed.
        const Margins margins = material ? Margins{-1, -1, -1, -1} : Margins{0, 0, 0, 0};
        extend(reinterpret_cast<HWND>(handle), &margins);
    }
    // The attribute is written before material is tested, so None still clears the backdrop
    // although the result is false.
    return set_int_attribute(handle, kSystemBackdropType, backdrop_value(effect)) && material;
}

#else

bool backdrop_supported()
{
    return false;
}

bool set_dark_frame(WId, bool)
{
    return false;
}

bool set_backdrop(WId, TessUI::BackdropEffect)
{
    return false;
}

#endif

} // namespace tessui::dwm
