// A stand-in for the little of Windows that the engine uses, so that it also builds natively for the
// sanitizers. Calls that are declared here and defined nowhere are only named by handle owners.
#pragma once

#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK

using BOOL = int;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using UINT = unsigned;
using SIZE_T = size_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using COLORREF = DWORD;
using HRESULT = LONG;

using HANDLE = void*;
using HGLOBAL = HANDLE;
using HGDIOBJ = HANDLE;
using HMODULE = struct Module_*;
using HKEY = struct Key_*;
using HWND = struct Window_*;
using HDC = struct DeviceContext_*;
using HBITMAP = struct Bitmap_*;
using HBRUSH = struct Brush_*;
using HPEN = struct Pen_*;
using HFONT = struct Font_*;
using HRGN = struct Region_*;
using HPALETTE = struct Palette_*;
using HICON = struct Icon_*;
using HCURSOR = HICON;
using HACCEL = struct Accelerators_*;

#define FALSE 0
#define TRUE 1
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(-1))
constexpr int MAX_PATH = 260;
constexpr UINT WM_USER = 1024;

// ---- Points, rectangles and colours

struct POINT {
    LONG x, y;
};
struct SIZE {
    LONG cx, cy;
};
struct RECT {
    LONG left, top, right, bottom;
};

BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL OffsetRect(RECT* rect, int dx, int dy);
BOOL InflateRect(RECT* rect, int dx, int dy);
BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b);
int MulDiv(int number, int numerator, int denominator);
BOOL UnionRect(RECT* result, const RECT* a, const RECT* b);

#define RGB(r, g, b) (COLORREF(BYTE(r) | BYTE(g) << 8 | BYTE(b) << 16))
#define GetRValue(color) (BYTE(color))
#define GetGValue(color) (BYTE((color) >> 8))
#define GetBValue(color) (BYTE((color) >> 16))

struct RGBQUAD {
    BYTE rgbBlue, rgbGreen, rgbRed, rgbReserved;
};

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth, biHeight;
    WORD biPlanes, biBitCount;
    DWORD biCompression, biSizeImage;
    LONG biXPelsPerMeter, biYPelsPerMeter;
    DWORD biClrUsed, biClrImportant;
};
constexpr DWORD BI_RGB = 0, BI_RLE8 = 1;

// ---- Errors and the clock

constexpr DWORD NO_ERROR = 0;
DWORD GetLastError();
void SetLastError(DWORD error);

union LARGE_INTEGER {
    int64_t QuadPart;
};
BOOL QueryPerformanceCounter(LARGE_INTEGER* ticks);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* ticksPerSecond);

int LoadStringA(HMODULE module, UINT id, char* buffer, int size);

// ---- Memory

constexpr UINT GMEM_MOVEABLE = 0x2, GMEM_ZEROINIT = 0x40, GMEM_LOCKCOUNT = 0xFF, GMEM_DISCARDED = 0x4000,
               GMEM_INVALID_HANDLE = 0x8000;
HGLOBAL GlobalAlloc(UINT flags, SIZE_T size);
HGLOBAL GlobalReAlloc(HGLOBAL memory, SIZE_T size, UINT flags);
HGLOBAL GlobalFree(HGLOBAL memory);
void* GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
SIZE_T GlobalSize(HGLOBAL memory);
UINT GlobalFlags(HGLOBAL memory);

constexpr DWORD MEM_COMMIT = 0x1000, MEM_RESERVE = 0x2000, MEM_RELEASE = 0x8000, PAGE_READWRITE = 4;
extern "C" void* VirtualAlloc(void* address, SIZE_T size, DWORD type, DWORD protection);
BOOL VirtualFree(void* address, SIZE_T size, DWORD type);

// ---- Temporary files and their mappings

constexpr DWORD GENERIC_READ = 0x80000000, GENERIC_WRITE = 0x40000000, OPEN_ALWAYS = 4,
                FILE_ATTRIBUTE_TEMPORARY = 0x100, FILE_FLAG_DELETE_ON_CLOSE = 0x04000000, FILE_MAP_WRITE = 2,
                FILE_MAP_READ = 4;
DWORD GetTempPathW(DWORD size, wchar_t* folder);
UINT GetTempFileNameW(const wchar_t* folder, const wchar_t* prefix, UINT unique, wchar_t* path);
HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD sharing, void* security, DWORD creation, DWORD flags,
                   HANDLE model);
BOOL DeleteFileW(const wchar_t* path);
HANDLE CreateFileMappingW(HANDLE file, void* security, DWORD protection, DWORD sizeHigh, DWORD sizeLow,
                          const wchar_t* name);
void* MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, SIZE_T size);
BOOL UnmapViewOfFile(const void* view);
BOOL CloseHandle(HANDLE handle);

// ---- Named by the handle owners

BOOL FindClose(HANDLE search);
BOOL FreeLibrary(HMODULE module);
LONG RegCloseKey(HKEY key);
BOOL DeleteDC(HDC dc);
BOOL DeleteObject(HGDIOBJ object);
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);
BOOL DestroyAcceleratorTable(HACCEL table);
