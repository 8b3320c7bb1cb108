// A dialog around an image view: it makes the view, routes commands and input to it, and shows its zoom.
#pragma once

#include <memory>
#include <string>

#include "framework/Dialog.h"
#include "platform/Handles.h"
#include "ui/controls/DlgToolBar.h"
#include "ui/controls/ToolPalette.h"
#include "ui/views/ImageView.h"

class CDlgWithView : public CDialog, public VImageViewEvent {
public:
    // An id of 0 stands for no accelerator table, or no title.
    CDlgWithView(UINT templateId, UINT acceleratorsId, UINT titleId, HWND parent = nullptr);

    // Null until CreateView.
    CImageView* View() const { return m_pView.get(); }
    // A message box under the dialog's title; answers the button's id.
    int ShowMessage(const std::wstring& text, UINT type = MB_OK) const;

    bool PreTranslateMessage(MSG& message) override;
    void OnZoomChanged(double zoom) override;

    // The creator sets it before DoModal; not owned.
    VImageViewHost* m_pHost = nullptr;

protected:
    // Each takes the place of a placeholder control.
    bool CreateView(UINT placeholderId, std::unique_ptr<CImageView> view);
    bool CreateToolBar(UINT placeholderId, UINT toolBarId);

    // Such as "33%": the percentage is truncated.
    static std::wstring FormatZoom(double zoom);

    virtual SIZE GetMinTrackSize() const { return m_refSize; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    bool ContinueModal() override;
    CWindow* FirstCommandTarget() override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    void OnSize(UINT type, int width, int height) override;
    void OnPaint() override;

    // The window's size when the view was made. A dialog with a layout of its own keeps its reference here.
    SIZE m_refSize = {};

private:
    bool HasView() const { return m_pView && m_pView->HasWindow(); }

    std::unique_ptr<CImageView> m_pView;
    CDlgToolBar m_toolBar;
    CToolPalette m_toolPalette;
    // From the view's right and bottom edges to the window's.
    SIZE m_viewMargin = {};
    UniqueAccelerators m_hAccel;
    UniqueIcon m_hSmallIcon;
    UniqueIcon m_hBigIcon;
    std::wstring m_title;
};
