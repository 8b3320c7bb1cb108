// The real main window, with the real commands and panels, on a small photograph.
#pragma once

#include <memory>

#include "platform/ResourceIds.h"
#include "support/TestImages.h"
#include "support/WindowTest.h"
#include "tools/defringe/CmdDefringe.h"
#include "tools/deletemarks/CmdDelMark.h"
#include "tools/eraser/CmdAlpha.h"
#include "tools/magicfill/CmdFisher.h"
#include "tools/magicwand/CmdMasking.h"
#include "tools/refinemask/CmdCleanup.h"
#include "ui/dialogs/BrushToolMainDlg.h"
#include "ui/panels/ControlsAlphaDlg.h"
#include "ui/panels/ControlsCleanupDlg.h"
#include "ui/panels/ControlsDefringeDlg.h"
#include "ui/panels/ControlsDelMarkDlg.h"
#include "ui/panels/ControlsFisherDlg.h"
#include "ui/panels/ControlsMaskingDlg.h"
#include "ui/views/ToolView.h"

struct TestLayer : VImageViewHost {
    void Load(const CBandedImage& image) { result = original = image; }

    CBandedImage* GetResultImage() override { return &result; }
    CBandedImage* GetSelectionMask() override { return &selection; }
    CBandedImage* GetOriginalImage() override { return &original; }

    CBandedImage result;
    CBandedImage selection;
    CBandedImage original;
};

class MainWindowTest : public WindowTest {
protected:
    enum class EMouse { Left, Right };

    // The layer is a red disc on blue, both noisy.
    static constexpr int kLayerSide = 300;
    static constexpr POINT kOnDisc = {150, 150};
    static constexpr POINT kOffDisc = {20, 20};

    MainWindowTest();

    // Makes the dialog from m_services, for a test that sets it up or runs it modally. An earlier one goes.
    CBrushToolMainDlg& Construct();
    // Shows the dialog, without a modal loop and at 100%. It is constructed unless one waits to be shown.
    void Open();
    // Runs the dialog modally, with `work` inside its loop; answers DoModal's result.
    int RunModal(const std::function<void()>& work);

    CToolView& View() const { return static_cast<CToolView&>(*m_dialog->View()); }
    // Tells the dialog, or the attached panel when the control is its own, of a click.
    void Click(UINT control) const;
    // The same, and waits for the run that it starts.
    void Use(UINT control) const;
    void WaitUntilIdle() const;
    // One tick of the view's poll.
    void Tick() const;
    // Types into a numeric field of the attached panel.
    void Type(UINT field, const wchar_t* text) const;
    // Answers the message box that `action` opens, after doing `meanwhile` behind it.
    void AnswerMessageBox(int button, const std::function<void()>& action,
                          const std::function<void()>& meanwhile = nullptr) const;

    // The points are image pixels. None of these lets a posted message in.
    void Press(EMouse button, POINT at, UINT keys = 0) const;
    void MoveTo(POINT at, UINT keys = 0) const;
    void Release(EMouse button, POINT at) const;
    void Drag(EMouse button, POINT from, POINT to) const;
    // A short stroke, and the wait for its run.
    void Dab(POINT at, EMouse button = EMouse::Left) const;

    int AlphaAt(POINT at) const { return m_layer.result.Row(at.y)[at.x * 4 + 3]; }
    Bytes Result() const { return BytesOfImage(m_layer.result); }

    CLanguageModuleScope m_language;
    TestLayer m_layer;

    CCmdMasking m_magicWand;
    CCmdDefringe m_defringe;
    CCmdAlpha m_eraser;
    CCmdFisher m_magicFill;
    CCmdCleanup m_refineMask;
    CCmdDelMark m_deleteMarks;

    CControlsDlg m_genericPanel;
    CControlsMaskingDlg m_magicWandPanel;
    CControlsDefringeDlg m_defringePanel;
    CControlsAlphaDlg m_eraserPanel;
    CControlsFisherDlg m_magicFillPanel;
    CControlsCleanupDlg m_refineMaskPanel;
    CControlsDelMarkDlg m_deleteMarksPanel;

    MainDlgServices m_services;
    std::unique_ptr<CBrushToolMainDlg> m_dialog;

private:
    void SendMouse(UINT message, UINT keys, POINT at) const;
};
