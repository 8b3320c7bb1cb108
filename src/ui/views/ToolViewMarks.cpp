// The tool view: the strokes, the brush and the Defringe annotation, on the screen and in the undo steps.
#include <algorithm>
#include <cmath>

#include "framework/Drawing.h"
#include "platform/Handles.h"
#include "tools/brush/BrushAlpha.h"
#include "tools/brush/BrushStamps.h"
#include "ui/dialogs/BrushToolMainDlg.h"
#include "ui/panels/ControlsDlg.h"
#include "ui/views/ToolView.h"

using enum EToolCommand;

namespace {

constexpr COLORREF kBackgroundColor = RGB(255, 100, 100);
constexpr COLORREF kForegroundColor = RGB(100, 255, 100);
constexpr uint32_t kAnnotationColor = 0x3FFF0000; // a quarter of blue

constexpr int kEraseRadius = 12; // about this many screen pixels, once zoomed in

constexpr uint8_t kInBand = 255;
constexpr uint8_t kOutsideBand = 0;

bool KeepsStrokes(const HistoryStep& step) {
    return step.tool == MagicWand || step.tool == MagicFill;
}

uint64_t BytesOf(const ViewMarks& marks) {
    return (uint64_t{marks.back.size()} + marks.fore.size()) * sizeof(MarkPoint) + ImageBytes(marks.annotation);
}

int64_t SquaredDistance(POINT a, POINT b) {
    const int64_t dx = a.x - b.x;
    const int64_t dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

void CToolView::OnDraw(HDC dc) {
    CImageView::OnDraw(dc);
    DrawMarks(dc, m_marks.back, kBackgroundColor);
    DrawMarks(dc, m_marks.fore, kForegroundColor);
    if (const CBrushAlpha* brush = Brush(); brush && m_cursorInside)
        brush->DrawOutline(dc, m_cursorPos, GetZoom());
}

// `reach` is in image pixels; one more allows for rounding to them and for the pen.
void CToolView::InvalidateAround(POINT client, double reach) const {
    const int margin = static_cast<int>(std::ceil((reach + 1) * GetZoom())) + 1;
    Invalidate({client.x - margin, client.y - margin, client.x + margin + 1, client.y + margin + 1}, false);
}

// ---- Strokes

int CToolView::MarkWidth() const {
    return std::max(1, static_cast<int>(GetZoom()));
}

// The new piece is drawn straight onto the window, without a repaint.
void CToolView::AddStrokePoint(EMarkSide side, POINT client) {
    const SIZE size = GetImageSize();
    const POINT pixel = ClientToImage(client);
    const MarkPoint to = {std::clamp(pixel.x, 0L, size.cx - 1), std::clamp(pixel.y, 0L, size.cy - 1)};

    MarkPointList& list = ListOf(side);
    const MarkPoint from = HasOpenStroke(list) ? list.back() : to;
    ExtendStroke(list, to);
    DrawLine(CClientDC(Handle()), ImageToClient({from.x, from.y}), ImageToClient({to.x, to.y}),
             side == EMarkSide::Background ? kBackgroundColor : kForegroundColor, MarkWidth());
}

void CToolView::EndStrokes() {
    EndStroke(m_marks.back);
    EndStroke(m_marks.fore);
}

void CToolView::ClearStrokes() {
    m_marks.back.clear();
    m_marks.fore.clear();
}

void CToolView::EraseMarksNear(POINT client) {
    const POINT centre = ClientToImage(client);
    const int radius = std::max(1, kEraseRadius / MarkWidth());
    EraseMarksWithin(m_marks.back, {centre.x, centre.y}, radius);
    EraseMarksWithin(m_marks.fore, {centre.x, centre.y}, radius);
    InvalidateAround(client, radius + 2); // the lines that led to the erased points go too
}

void CToolView::DrawMarks(HDC dc, const MarkPointList& list, COLORREF color) const {
    if (list.empty())
        return;
    const UniquePen pen(CreatePen(PS_SOLID, MarkWidth(), color));
    const CSelectObject selection(dc, pen.Get());
    const POINT origin = ImageToClient({0, 0});
    const double zoom = GetZoom();
    RECT damaged = {};
    GetClipBox(dc, &damaged);
    InflateRect(&damaged, 2 * MarkWidth() + 1, 2 * MarkWidth() + 1);

    // A list has a point for every pixel: those out of sight, or on the same screen pixel, are left out.
    std::vector<POINT> line;
    const auto drawLine = [&] {
        if (!line.empty())
            Polyline(dc, line.data(), static_cast<int>(line.size()));
        line.clear();
    };
    for (const MarkPoint& point : list) {
        const POINT client = {origin.x + static_cast<int>(point.x * zoom), origin.y + static_cast<int>(point.y * zoom)};
        if (point.IsSeparator() || !PtInRect(&damaged, client))
            drawLine();
        else if (line.empty())
            line.assign(2, client); // a wide pen makes a dot of it
        else if (SquaredDistance(client, line.back()) != 0)
            line.push_back(client);
    }
    drawLine();
}

// ---- The brush

const CBrushAlpha* CToolView::Brush() const {
    return m_panel && IsBrushTool() ? m_panel->GetBrush() : nullptr;
}

// The spacing is measured to the brush's previous position, not to this one.
void CToolView::ApplyBrushAt(POINT client, bool checkSpacing) {
    const bool due = !checkSpacing || SquaredDistance(m_lastBrushPoint, m_lastStamp) >= m_stampSpacingSq;
    m_lastBrushPoint = client;
    if (const CBrushAlpha* brush = Brush(); brush && due) {
        m_lastStamp = client;
        Stamp(*brush, ClientToImage(client));
    }
    MoveOutline(client);
}

void CToolView::Stamp(const CBrushAlpha& brush, POINT centre) {
    CBandedImage& canvas = m_tool == Eraser ? *m_host->GetResultImage() : m_marks.annotation;
    if (!m_dialog.MakeWritable(canvas))
        return;

    const bool left = m_buttonDown == EButton::Left;
    if (m_tool == Defringe)
        StampBrushValue(brush, centre, nullptr, 0, &canvas, left ? kInBand : kOutsideBand);
    else if (left)
        EraseAlphaWithBrush(brush, centre, canvas, m_host->GetSelectionMask());
    else
        RestoreAlphaWithBrush(brush, centre, canvas, *m_host->GetOriginalImage(), m_host->GetSelectionMask());
}

// Repaints the brush's square where it was and where it is.
void CToolView::MoveOutline(POINT client) {
    const POINT former = std::exchange(m_cursorPos, client);
    if (const CBrushAlpha* brush = Brush()) {
        InvalidateAround(former, brush->Size() / 2.0);
        InvalidateAround(client, brush->Size() / 2.0);
    }
}

// No message tells the view that the pointer has left it.
void CToolView::OnOutlineTimer() {
    POINT pointer = {};
    if (m_buttonDown != EButton::None || !GetCursorPos(&pointer) || WindowFromPoint(pointer) == Handle())
        return;
    StopTimer(kOutlineTimer);
    m_cursorInside = false;
    MoveOutline(m_cursorPos);
}

// ---- The Defringe annotation

void CToolView::EnsureAnnotation() {
    if (!m_marks.annotation.IsValid()) {
        const SIZE size = GetImageSize();
        m_marks.annotation.Create(size.cx, size.cy, EPixelType::Grey8);
    }
    m_overlay = &m_marks.annotation;
    m_overlayColor = kAnnotationColor;
}

void CToolView::HideAnnotation() {
    m_overlay = nullptr;
    m_overlayColor = kDefaultOverlayColor;
}

void CToolView::DropAnnotation() {
    HideAnnotation();
    m_marks.annotation.Clear();
}

void CToolView::ReleaseAnnotationForTool() {
    if (FindBinding() && m_tool != Defringe)
        DropAnnotation();
}

void CToolView::ReleaseAnnotationIfDefringe(EToolCommand tool) {
    if (tool == Defringe)
        DropAnnotation();
}

// ---- Undo steps

// A step keeps the marks that its run was given, not those drawn since.
uint64_t CToolView::SaveSnapshotData(HistoryStep& step) {
    if (KeepsStrokes(step)) {
        step.marks.back = m_runMarks.back;
        step.marks.fore = m_runMarks.fore;
    } else if (step.tool == Defringe) {
        step.marks.annotation = m_runMarks.annotation;
    }
    return BytesOf(step.marks);
}

uint64_t CToolView::ReleaseSnapshotData(HistoryStep& step) {
    return BytesOf(std::exchange(step.marks, {}));
}

// The band belongs to the picture: a later Defringe run must neither repeat an undone one nor lose a redone one.
void CToolView::RestoreSnapshotData(const HistoryStep& step) {
    if (!step.marks.annotation.IsValid())
        DropAnnotation();
    else if (m_tool == Defringe || m_marks.annotation.IsValid())
        m_marks.annotation = step.marks.annotation;

    if (!KeepsStrokes(step))
        return;
    try {
        m_marks.back = step.marks.back;
        m_marks.fore = step.marks.fore;
    } catch (const std::bad_alloc&) {
        ClearStrokes(); // the picture is restored already, so the step must be seen through
    }
}
