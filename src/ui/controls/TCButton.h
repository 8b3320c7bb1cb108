// A button that shows a picture of the language module over its dialog's background. Its hot, pressed
// and disabled looks are blended from that one picture as it is drawn.
#pragma once

#include <string>

#include "core/image/BandedImage.h"
#include "platform/Handles.h"
#include "ui/controls/HoverTip.h"
#include "ui/controls/XPButton.h"

enum class EPictureButtonStyle {
    StyleThemed = 0,      // the push button's face and frame
    StyleFlat = 1,        // a frame only when pressed, checked or focused
    StyleBevel = 2,       // a bevelled frame with cut corners
    StylePictureOnly = 3, // no frame, and a second picture while pressed
};

// Resource ids for CTCButton::Attach; 0 for none.
struct PictureButtonSetup {
    UINT control = 0;
    UINT picture = 0;
    UINT pressedPicture = 0;
    UINT tooltip = 0;
    EPictureButtonStyle style = EPictureButtonStyle::StyleThemed;
    UINT caption = 0;
    bool smallCaption = false;
    // The window's text is the caption, and changes with it.
    bool captionFromText = false;
};

// Without a picture it is a plain CXPButton.
class CTCButton : public CXPButton {
public:
    static constexpr size_t kMaxCaptionLength = 127;

    CTCButton();

    // The usual set-up: loads the pictures, takes over the parent's control, and sets the rest.
    // A picture that cannot be loaded leaves the plain button. False when the control is missing.
    bool Attach(const CWindow& parent, const PictureButtonSetup& setup);

    // Pictures are loaded at their size for the screen's DPI. ResourceMissing when there is none.
    CErrorRef LoadImage(UINT pictureId);
    CErrorRef LoadPressedImage(UINT pictureId);
    void SetTooltipId(UINT stringId);
    // Gives the button its picture's size and a margin. Its top-left corner stays.
    void FitToPicture() const;
    UniqueFont CreateCaptionFont() const;

    const CToolTipWnd& Tip() const { return m_tip.Window(); }

    EPictureButtonStyle m_style = EPictureButtonStyle::StyleThemed;
    // Drawn over the picture, cut to kMaxCaptionLength.
    std::wstring m_caption;
    bool m_smallCaption = false;
    bool m_captionFromText = false;
    // The tooltip of a button without a tooltip id.
    std::wstring m_tooltipText;
    // The last press of the left button hit the bottom-right corner.
    bool m_cornerClicked = false;

protected:
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR id) override;
    void OnKillFocus(HWND next) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnLButtonDown(UINT keys, POINT point) override;

private:
    void DrawBackground(HDC dc) const;
    void DrawFrame(HDC dc, const DRAWITEMSTRUCT& item) const;
    void BlendPictureOnto(CBandedImage& face) const;
    void DrawCaption(HDC dc) const;

    CBandedImage m_image;
    CBandedImage m_pressedImage;
    UINT m_tooltipId = 0;
    CHoverTip m_tip{*this};
};
