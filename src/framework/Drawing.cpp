#include "framework/Drawing.h"

CPaintDC::CPaintDC(HWND window) : m_window(window) {
    m_dc = BeginPaint(window, &m_paint);
}

CPaintDC::~CPaintDC() {
    EndPaint(m_window, &m_paint);
}

CClientDC::CClientDC(HWND window) : m_window(window) {
    m_dc = GetDC(window);
}

CClientDC::~CClientDC() {
    ReleaseDC(m_window, m_dc);
}

CMemoryDC::CMemoryDC(HDC compatible) {
    m_dc = CreateCompatibleDC(compatible);
}

CMemoryDC::CMemoryDC(HDC compatible, SIZE size) : CMemoryDC(compatible) {
    m_bitmap.Reset(compatible ? CreateCompatibleBitmap(compatible, size.cx, size.cy)
                              : CreateCompatibleBitmap(CClientDC(nullptr), size.cx, size.cy));
    if (!m_bitmap || !SelectObject(m_dc, m_bitmap.Get())) {
        DeleteDC(m_dc);
        m_dc = nullptr;
    }
}

CMemoryDC::~CMemoryDC() {
    // Before the bitmap goes, which cannot be deleted while it is selected.
    DeleteDC(m_dc);
}

CSelectObject::CSelectObject(HDC dc, HGDIOBJ object)
    : m_dc(dc), m_previous(object ? SelectObject(dc, object) : nullptr) {}

CSelectObject::~CSelectObject() {
    if (m_previous)
        SelectObject(m_dc, m_previous);
}

CSavedDC::CSavedDC(HDC dc) : m_dc(dc), m_level(SaveDC(dc)) {}

CSavedDC::~CSavedDC() {
    RestoreDC(m_dc, m_level);
}

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color) {
    const COLORREF previous = SetDCBrushColor(dc, color);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(dc, previous);
}

void Draw3dRect(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight) {
    FillSolidRect(dc, {rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    FillSolidRect(dc, {rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    FillSolidRect(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    FillSolidRect(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
}

void DrawLine(HDC dc, POINT from, POINT to, COLORREF color, int width) {
    const UniquePen pen(CreatePen(PS_SOLID, width, color));
    const CSelectObject selected(dc, pen.Get());
    const POINT points[] = {from, to};
    Polyline(dc, points, 2);
}
