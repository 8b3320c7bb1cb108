#include "framework/Resources.h"

#include <algorithm>
#include <vector>

#include "framework/Drawing.h"

namespace {

HINSTANCE g_resourceModule = nullptr;

} // namespace

HINSTANCE GetCodeModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const wchar_t*>(&g_resourceModule), &module);
    return module;
}

HINSTANCE GetResourceModule() {
    return g_resourceModule ? g_resourceModule : GetCodeModule();
}

void SetResourceModule(HINSTANCE module) {
    g_resourceModule = module;
}

ResourceBytes FindResourceBytes(UINT id, const wchar_t* type) {
    const HMODULE module = GetResourceModule();
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    const void* bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    return bytes ? ResourceBytes(static_cast<const uint8_t*>(bytes), SizeofResource(module, resource))
                 : ResourceBytes();
}

std::wstring LoadResourceString(UINT id) {
    return std::wstring(StringOfBlock(FindResourceBytes(id / kStringsPerBlock + 1, RT_STRING), id % kStringsPerBlock));
}

UniqueCursor LoadResourceCursor(UINT id) {
    return UniqueCursor(static_cast<HCURSOR>(
        LoadImageW(GetResourceModule(), MAKEINTRESOURCEW(id), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE)));
}

UniqueIcon LoadResourceIcon(UINT id, int side) {
    return UniqueIcon(
        static_cast<HICON>(LoadImageW(GetResourceModule(), MAKEINTRESOURCEW(id), IMAGE_ICON, side, side, 0)));
}

UniqueBitmap LoadFaceBitmap(UINT id) {
    if (!IsWholeBitmap(FindResourceBytes(id, RT_BITMAP)))
        return {};
    UniqueBitmap bitmap(
        static_cast<HBITMAP>(LoadImageW(GetResourceModule(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0)));
    BITMAP shape = {};
    if (!GetObjectW(bitmap.Get(), sizeof shape, &shape))
        return {};
    BITMAPINFO format = {};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), shape.bmWidth, shape.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<RGBQUAD> pixels(static_cast<size_t>(shape.bmWidth) * shape.bmHeight);
    const CClientDC screen(nullptr);
    if (!GetDIBits(screen, bitmap.Get(), 0, shape.bmHeight, pixels.data(), &format, DIB_RGB_COLORS))
        return {};

    constexpr COLORREF kKey = RGB(192, 192, 192);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    std::ranges::replace_if(
        pixels, [](RGBQUAD pixel) { return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue) == kKey; },
        RGBQUAD{GetBValue(face), GetGValue(face), GetRValue(face), 0});
    SetDIBits(screen, bitmap.Get(), 0, shape.bmHeight, pixels.data(), &format, DIB_RGB_COLORS);
    return bitmap;
}
