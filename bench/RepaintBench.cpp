// A full repaint of a 1600 x 1000 view, from the paint message to the pixels in the window.
#include <stdexcept>

#include "bench/Bench.h"
#include "bench/Scenes.h"
#include "ui/views/ImageView.h"

namespace {

class CRepaintScene : public VImageViewHost {
public:
    // Zoom 0 fits the picture. The tints are a selection and an overlay.
    CRepaintScene(const CBench& bench, EViewMode mode, double zoom, bool tinted)
        : m_picture(MakeEllipsePicture(bench.Width(), bench.Height())) {
        if (tinted) {
            m_selection = MakeNoiseMask(bench.Width(), bench.Height(), 50);
            m_overlay = MakeNoiseMask(bench.Width(), bench.Height(), 30);
            m_view.m_overlay = &m_overlay;
        }
        m_view.m_host = this;
        m_view.m_viewMode = mode;
        if (!m_view.Create(WS_POPUP | WS_VISIBLE, {0, 0, kWidth, kHeight}, nullptr, 0) ||
            GetSystemMetrics(SM_CXSCREEN) < kWidth || GetSystemMetrics(SM_CYSCREEN) < kHeight)
            throw std::runtime_error("the view does not fit on the screen");
        m_view.SetZoom(zoom > 0 ? zoom : m_view.GetFitZoom(), kNoAnchor);
        m_view.ScrollToPosition({m_view.GetTotalSize().cx / 4, m_view.GetTotalSize().cy / 4});
        Repaint();
    }

    void Repaint() const {
        m_view.Invalidate();
        m_view.Update();
    }

    CBandedImage* GetResultImage() override { return &m_picture; }
    CBandedImage* GetSelectionMask() override { return &m_selection; }
    CBandedImage* GetOriginalImage() override { return &m_picture; }

private:
    static constexpr LONG kWidth = 1600;
    static constexpr LONG kHeight = 1000;

    CBandedImage m_picture;
    CBandedImage m_selection;
    CBandedImage m_overlay;
    CImageView m_view;
};

auto Repainting(EViewMode mode, double zoom, bool tinted = false) {
    return [=](CBench& bench) {
        const CRepaintScene scene(bench, mode, zoom, tinted);
        bench.Measure([&] { scene.Repaint(); });
    };
}

// A picture that just fills the view is the slowest: it reads the most memory for each pixel shown.
const CBenchCase kResultFit("repaint/result, fitted", Repainting(EViewMode::Result, 0));
const CBenchCase kResultActual("repaint/result, 100%", Repainting(EViewMode::Result, 1));
const CBenchCase kResultClose("repaint/result, 1000%", Repainting(EViewMode::Result, 10));
const CBenchCase kMaskFit("repaint/mask, fitted", Repainting(EViewMode::Mask, 0));
const CBenchCase kMaskActual("repaint/mask, 100%", Repainting(EViewMode::Mask, 1));
const CBenchCase kTintedFit("repaint/original with both tints, fitted", Repainting(EViewMode::Original, 0, true));
const CBenchCase kTintedActual("repaint/original with both tints, 100%", Repainting(EViewMode::Original, 1, true));

} // namespace
