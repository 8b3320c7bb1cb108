#include <utility>
#include <vector>

#include "MainWindowTest.h"
#include "framework/Resources.h"
#include "tools/brush/BrushAlpha.h"

namespace {

using enum EParameterId;

struct Option {
    UINT control;
    EParameterId parameter;
    int afterReset;
    int maximum = 0; // 0 for a check box
};

struct Panel {
    UINT button;
    UINT hint;
    std::vector<Option> options;
};

const Panel kMaskPanels[] = {
    {IDC_TOOL_MAGIC_WAND,
     IDS_HINT_MAGIC_WAND,
     {{IDC_STRENGTH, Strength, 30, 100},
      {IDC_CONTRACT, Contract, 0, 10},
      {IDC_FEATHERING, Feathering, 1, 10},
      {IDC_TEXTURED_BACKGROUND, TexturedBackground, 0},
      {IDC_FILL_HOLES, FillHoles, 1}}},
    {IDC_TOOL_MAGIC_FILL,
     IDS_HINT_MAGIC_FILL,
     {{IDC_SHARPNESS, Sharpness, 5, 100}, {IDC_COMPLICATED_COLOR, ComplicatedColor, 0}, {IDC_LAST_RUN, LastRun, 0}}},
    {IDC_TOOL_REFINE_MASK,
     IDS_HINT_REFINE_MASK,
     {{IDC_CONTRACT, Contract, 0, 10},
      {IDC_FEATHERING, Feathering, 1, 10},
      {IDC_BOUNDARY_SMOOTHING, BoundarySmoothing, 0, 10},
      {IDC_CONTRAST, Contrast, 0, 100},
      {IDC_CLEANUP_FILL_HOLES, CleanupFillHoles, 0, 100},
      {IDC_REMOVE_SPECKLE, RemoveSpeckle, 0, 100}}},
};

class ToolPanels : public MainWindowTest {
protected:
    CControlsDlg& Attached() const { return static_cast<CControlsDlg&>(*m_dialog->Panel()); }
    CParameterSet& Parameters() const { return m_dialog->Command()->Parameters(); }

    int Shown(const Option& option) const {
        return option.maximum == 0 ? Attached().IsItemChecked(option.control)
                                   : std::stoi(Attached().GetItemText(option.control));
    }

    // Whether the click started a run, which has ended on return.
    bool ClickRuns(UINT control) const {
        Click(control);
        const bool runs = m_dialog->IsRunUnderWay();
        WaitUntilIdle();
        return runs;
    }

    // Types more than the field takes, or inverts the box.
    void ExpectChangeToRun(const Option& option) const {
        SCOPED_TRACE(option.control);
        const int expected = option.maximum == 0 ? !Shown(option) : option.maximum;
        if (option.maximum == 0) {
            EXPECT_FALSE(ClickRuns(option.control)) << "the box is as it was";
            Attached().CheckItem(option.control, expected);
            EXPECT_TRUE(ClickRuns(option.control));
        } else {
            Type(option.control, L"999");
            Tick();
            Tick();
            EXPECT_TRUE(m_dialog->IsRunUnderWay());
            WaitUntilIdle();
        }
        EXPECT_EQ(Parameters().GetInt(option.parameter), expected);
    }
};

TEST_F(ToolPanels, EachMaskOptionRunsItsToolAndResetBringsAllBack) {
    Open();
    for (const Panel& panel : kMaskPanels) {
        SCOPED_TRACE(panel.button);
        Use(panel.button);
        EXPECT_EQ(m_dialog->GetItemText(IDC_HINT_TEXT), LoadResourceString(panel.hint));
        EXPECT_FALSE(Attached().StoreToParameters()) << "nothing has been touched";

        for (const Option& option : panel.options)
            ExpectChangeToRun(option);

        EXPECT_TRUE(ClickRuns(IDC_PANEL_RESET));
        for (const Option& option : panel.options) {
            EXPECT_EQ(Shown(option), option.afterReset) << option.control;
            EXPECT_EQ(Parameters().GetInt(option.parameter), option.afterReset) << option.control;
        }
        EXPECT_FALSE(ClickRuns(IDC_PANEL_RESET)) << "there is nothing left to reset";
    }
}

TEST_F(ToolPanels, EachToolShowsItsHintAndDeleteMarksLeavesTheLineAsItWas) {
    const std::pair<UINT, UINT> hints[] = {
        {IDC_TOOL_ZOOM, IDS_HINT_ZOOM},
        {IDC_TOOL_PAN, IDS_HINT_PAN},
        {IDC_TOOL_BACKGROUND_MARKER, IDS_HINT_BACKGROUND_MARKER},
        {IDC_TOOL_FOREGROUND_MARKER, IDS_HINT_FOREGROUND_MARKER},
        {IDC_TOOL_MAGIC_FILL, IDS_HINT_MAGIC_FILL},
        {IDC_TOOL_ERASER, IDS_HINT_ERASER},
        {IDC_TOOL_REFINE_MASK, IDS_HINT_REFINE_MASK},
        {IDC_TOOL_DEFRINGE, IDS_HINT_DEFRINGE},
        {IDC_TOOL_MAGIC_WAND, IDS_HINT_MAGIC_WAND},
    };
    Open();
    EXPECT_EQ(m_dialog->GetItemText(IDC_HINT_TEXT), LoadResourceString(IDS_HINT_FOREGROUND_MARKER));
    for (const auto& [button, hint] : hints) {
        Use(button);
        EXPECT_EQ(m_dialog->GetItemText(IDC_HINT_TEXT), LoadResourceString(hint)) << button;
    }

    Dab(kOffDisc);
    m_dialog->SetItemText(IDC_HINT_TEXT, L"as it was");
    Click(IDC_DELETE_MARKS);
    ASSERT_EQ(View().Tool(), EToolCommand::DeleteMarks);
    EXPECT_EQ(m_dialog->GetItemText(IDC_HINT_TEXT), L"as it was");
    WaitUntilIdle();
    EXPECT_EQ(View().Tool(), EToolCommand::MagicWand);
}

// The option is kept and handed to the run, which does not read it.
TEST_F(ToolPanels, LastRunRunsMagicFillAgainToTheSameResult) {
    Open();
    Dab(kOnDisc);
    Click(IDC_TOOL_BACKGROUND_MARKER);
    Dab(kOffDisc);
    Click(IDC_TOOL_MAGIC_FILL);
    Use(IDC_PANEL_RUN);
    ASSERT_EQ(AlphaAt(kOffDisc), 0);
    ASSERT_EQ(AlphaAt(kOnDisc), 255);
    const Bytes cutOut = Result();

    const HWND box = Attached().Item(IDC_LAST_RUN);
    ASSERT_TRUE(IsWindowVisible(box));
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked);
        SendMessageW(box, BM_CLICK, 0, 0);
        EXPECT_TRUE(m_dialog->IsRunUnderWay());
        WaitUntilIdle();
        EXPECT_EQ(Attached().IsItemChecked(IDC_LAST_RUN), checked);
        EXPECT_EQ(Parameters().GetBool(LastRun), checked);
        EXPECT_TRUE(Result() == cutOut);
        EXPECT_FALSE(ClickRuns(IDC_LAST_RUN)) << "the box is as stored";
    }
}

TEST_F(ToolPanels, TheNextWindowShowsTheOptionsOfTheLast) {
    Open();
    Use(IDC_TOOL_MAGIC_WAND);
    const std::vector<Option>& options = kMaskPanels[0].options;
    for (const Option& option : options)
        ExpectChangeToRun(option);

    Open();
    Use(IDC_TOOL_MAGIC_WAND);
    for (const Option& option : options)
        EXPECT_EQ(Shown(option), std::max(option.maximum, 1)) << option.control;
}

TEST_F(ToolPanels, OptionsThatAreNotShownAreClearedOrKept) {
    Open();
    Use(IDC_TOOL_MAGIC_WAND);
    Parameters().SetInt(BoundarySmoothing, 4);
    EXPECT_TRUE(Attached().StoreToParameters());
    EXPECT_EQ(Parameters().GetInt(BoundarySmoothing), 0);

    Use(IDC_TOOL_MAGIC_FILL);
    Parameters().SetInt(ObjectBackgroundPreference, -40);
    EXPECT_FALSE(Attached().StoreToParameters());
    EXPECT_TRUE(ClickRuns(IDC_PANEL_RESET));
    EXPECT_EQ(Parameters().GetInt(ObjectBackgroundPreference), 0);

    Use(IDC_TOOL_DEFRINGE);
    Tick();
    Tick();
    EXPECT_FALSE(m_dialog->IsRunUnderWay()) << "nothing has been painted";
    EXPECT_EQ(Parameters().GetInt(Feathering), 1);
}

TEST_F(ToolPanels, TheErasersFieldsShapeItsBrushWithoutARun) {
    Open();
    Use(IDC_TOOL_ERASER);
    EXPECT_EQ(m_dialog->GetItemText(IDC_HINT_TEXT), LoadResourceString(IDS_HINT_ERASER));
    EXPECT_FALSE(IsWindowEnabled(Attached().Item(IDC_PANEL_RUN)));
    const Bytes usualBrush = BytesOfImage(Attached().GetBrush()->Mask());

    Type(IDC_BRUSH_SIZE, L"20");
    Type(IDC_BRUSH_HARDNESS, L"100");
    Type(IDC_BRUSH_OPACITY, L"40");
    Type(IDC_BRUSH_STEP, L"200");
    EXPECT_FALSE(Attached().StoreToParameters());

    Press(EMouse::Left, {50, 50});
    for (const LONG x : {100, 150, 151})
        MoveTo({x, 50}, MK_LBUTTON);
    Release(EMouse::Left, {151, 50});
    EXPECT_EQ(AlphaAt({57, 50}), 153) << "two fifths, right up to the brush's edge";
    EXPECT_EQ(AlphaAt({63, 50}), 255);
    EXPECT_EQ(AlphaAt({150, 50}), 255) << "less than a step away";

    EXPECT_FALSE(ClickRuns(IDC_PANEL_RESET));
    EXPECT_EQ(BytesOfImage(Attached().GetBrush()->Mask()), usualBrush);
    EXPECT_EQ(Parameters().GetInt(BrushStep), 5);
}

TEST_F(ToolPanels, DefringesBrushIsHardWhateverIsStored) {
    m_defringe.Parameters().SetInt(BrushOpacity, 10);
    m_defringe.Parameters().SetInt(BrushHardness, 0);
    m_defringe.Parameters().SaveToRegistry();
    Open();
    Use(IDC_TOOL_DEFRINGE);
    EXPECT_EQ(m_dialog->GetItemText(IDC_HINT_TEXT), LoadResourceString(IDS_HINT_DEFRINGE));

    Type(IDC_BRUSH_SIZE, L"80");
    CBrushAlpha hard;
    hard.Build(80, 100, 100);
    EXPECT_EQ(BytesOfImage(Attached().GetBrush()->Mask()), BytesOfImage(hard.Mask()));

    Click(IDC_PANEL_RESET);
    EXPECT_TRUE(m_dialog->IsRunUnderWay());
    EXPECT_FALSE(IsWindowEnabled(Attached().Item(IDC_BRUSH_SIZE)));
    EXPECT_EQ(Attached().GetItemText(IDC_BRUSH_SIZE), L"50");
    EXPECT_TRUE(Parameters().GetBool(FillHoles));
    WaitUntilIdle();
    EXPECT_TRUE(IsWindowEnabled(Attached().Item(IDC_BRUSH_SIZE)));
}

TEST_F(ToolPanels, AFieldThatARunDisablesPassesTheFocusToTheView) {
    Open();
    Use(IDC_TOOL_DEFRINGE);
    SetFocus(Attached().Item(IDC_BRUSH_SIZE));
    Dab(kOnDisc);
    EXPECT_TRUE(View().HasFocus());
}

} // namespace
