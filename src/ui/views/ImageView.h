// The scrolling, zooming picture in the middle of the main window, and the interfaces around it.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/Drawing.h"
#include "framework/ScrollView.h"
#include "ui/views/ImageViewHost.h"

struct HistoryStep;

enum class EViewMode { Original = 0, Result = 1, Mask = 2 };

enum class EZoomStep { In = 0, Out = 1 };

// Zooms about no point in particular: the scroll position stays as far as it can.
constexpr POINT kNoAnchor = {-1, -1};

// How a view tells its dialog of a new zoom, in screen pixels per image pixel.
class VImageViewEvent {
public:
    virtual ~VImageViewEvent() = default;

    virtual void OnZoomChanged(double zoom) = 0;
};

// How a dialog drives its view.
class VImageViewAction {
public:
    virtual ~VImageViewAction() = default;

    // The image point under the anchor, a client point, comes to the middle of the window.
    virtual void SetZoom(double zoom, POINT anchor) = 0;
    virtual double GetZoom() const = 0;
};

// To the nearest integer, halves away from zero.
constexpr int32_t RoundDouble(double value) {
    return static_cast<int32_t>(value < 0 ? value - 0.5 : value + 0.5);
}

constexpr int32_t RoundFloat(float value) {
    return RoundDouble(value);
}

// Its creator owns the object: it calls Create, sets m_host and m_event, and calls OnInitialUpdate.
class CImageView : public CScrollView, public VImageViewAction {
public:
    static constexpr uint32_t kDefaultOverlayColor = 0x7FFF0000;

    void OnInitialUpdate() override;

    void SetZoom(double zoom, POINT anchor) override;
    double GetZoom() const override { return m_zoom; }
    // To the next of the fixed levels between 1/10 and 10, if there is one.
    void StepZoom(EZoomStep direction, POINT anchor);
    // The zoom at which the whole image fits the client area.
    double GetFitZoom() const;

    // The result image's size; 0 x 0 without one.
    SIZE GetImageSize() const;
    // The picture's top-left corner in the scrolled area: it is centred where it is smaller than the window.
    POINT GetImageOffset() const;
    POINT ClientToImage(POINT client) const;
    POINT ImageToClient(POINT image) const;

    // Drags the picture from a client point until the left button is released or the capture is lost.
    void TrackPan(POINT start);

    // The hooks through which the main dialog talks to a view with tools; here they do nothing.
    // Tools and commands are EToolCommand ids, 0 for none.
    virtual int GetCurrentTool() const;
    virtual void ExecuteToolCommand(int id);
    virtual bool IsToolCommandEnabled(int id) const;
    virtual void HistoryBack();
    virtual void HistoryForward();
    // The view's share of an undo step; the first two answer its size in bytes.
    virtual uint64_t ReleaseSnapshotData(HistoryStep& step);
    virtual uint64_t SaveSnapshotData(HistoryStep& step);
    virtual void RestoreSnapshotData(const HistoryStep& step);

    // What is shown. Whoever changes one of these invalidates the view. None of the pointers owns.
    VImageViewHost* m_host = nullptr;
    VImageViewEvent* m_event = nullptr;
    EViewMode m_viewMode = EViewMode::Result;
    // 0x00BBGGRR. The cell at the picture's corner has the second colour; equal colours give a matte.
    uint32_t m_checkerColor1 = 0xFFFFFF;
    uint32_t m_checkerColor2 = 0xC3CDD0;
    // In screen pixels.
    int m_checkerSize = 10;
    // 0xAABBGGRR: the tint of what lies outside the selection.
    uint32_t m_selectionColor = 0x7F0000FF;
    // An image of the picture's size that tints it with m_overlayColor, 0xAABBGGRR.
    const CBandedImage* m_overlay = nullptr;
    uint32_t m_overlayColor = kDefaultOverlayColor;

protected:
    // Paints the picture and leaves the context in client coordinates. The context is a double buffer,
    // so what an override draws afterwards reaches the screen together with the picture.
    void OnDraw(HDC dc) override;
    void OnPaint() override;
    bool OnEraseBackground(HDC dc) override;

private:
    // A handle of its own, so that the mask's channel view is never put on the host's image.
    CBandedImage GetPicture() const;
    // `clip` is in the coordinates of the scrolled area.
    void ComposeVisible(const CBandedImage& picture, HDC dc, RECT clip) const;
    // The zoomed size, rounded to nearest for scrolling and up for drawing.
    SIZE GetScrollSize() const;
    SIZE GetDisplaySize() const;

    double m_zoom = 1.0;
    std::optional<CMemoryDC> m_buffer;
    SIZE m_bufferSize = {};
};
