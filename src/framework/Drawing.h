// Device contexts that release themselves, guards for their state, and a few drawing habits.
// The owners of pens, brushes, fonts, bitmaps and regions are in platform/Handles.h.
#pragma once

#include <windows.h>

#include "platform/Handles.h"

// Every context here converts to its HDC, for the plain GDI calls.
class CDeviceContext {
public:
    CDeviceContext(const CDeviceContext&) = delete;
    CDeviceContext& operator=(const CDeviceContext&) = delete;

    operator HDC() const { return m_dc; }

protected:
    CDeviceContext() = default;
    ~CDeviceContext() = default;

    HDC m_dc = nullptr;
};

// BeginPaint to EndPaint.
class CPaintDC : public CDeviceContext {
public:
    explicit CPaintDC(HWND window);
    ~CPaintDC();

    const RECT& PaintRect() const { return m_paint.rcPaint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint = {};
};

// A window's client area; the screen for null.
class CClientDC : public CDeviceContext {
public:
    explicit CClientDC(HWND window);
    ~CClientDC();

private:
    HWND m_window;
};

// A memory context compatible with another (null: the screen). Its HDC is null when GDI has run out.
class CMemoryDC : public CDeviceContext {
public:
    // Without a surface, for selecting bitmaps into.
    explicit CMemoryDC(HDC compatible);
    // With a compatible bitmap of its own: a double buffer.
    CMemoryDC(HDC compatible, SIZE size);
    ~CMemoryDC();

    HBITMAP Bitmap() const { return m_bitmap.Get(); }

private:
    UniqueBitmap m_bitmap;
};

// Selects a pen, brush, font or bitmap for a scope. Declare it after the object's owner. Null is ignored.
class CSelectObject {
public:
    CSelectObject(HDC dc, HGDIOBJ object);
    CSelectObject(const CSelectObject&) = delete;
    CSelectObject& operator=(const CSelectObject&) = delete;
    ~CSelectObject();

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Restores a context's colours, modes, origin, clipping and selected objects at the end of a scope.
class CSavedDC {
public:
    explicit CSavedDC(HDC dc);
    CSavedDC(const CSavedDC&) = delete;
    CSavedDC& operator=(const CSavedDC&) = delete;
    ~CSavedDC();

private:
    HDC m_dc;
    int m_level;
};

// These leave the context's state as it was.
void FillSolidRect(HDC dc, const RECT& rect, COLORREF color);
// A frame one pixel wide, just inside the rectangle.
void Draw3dRect(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight);
// Like LineTo, it leaves out the last point.
void DrawLine(HDC dc, POINT from, POINT to, COLORREF color, int width = 1);
