#include "MainWindowTest.h"

namespace {

constexpr POINT kFirst = {60, 60};
constexpr POINT kSecond = {240, 240};

class MainWindowHistory : public MainWindowTest {
protected:
    void Erase(POINT at) {
        Click(IDC_TOOL_ERASER);
        Dab(at);
        ASSERT_EQ(AlphaAt(at), 0);
    }

    void Undo(int times = 1) {
        for (; times > 0; --times)
            Click(IDC_HISTORY_BACK);
    }

    void CutOut() {
        Click(IDC_TOOL_MAGIC_WAND);
        Dab(kOffDisc);
        ASSERT_EQ(AlphaAt(kOffDisc), 0);
    }

    // Defringe's first poll tidies its options and runs it once more, which would add a step.
    void ChooseDefringe() {
        m_defringe.Parameters().SetInt(EParameterId::Feathering, 0);
        m_defringe.Parameters().SaveToRegistry();
        Click(IDC_TOOL_DEFRINGE);
    }

    int BandAt(POINT at) const {
        const CBandedImage& band = View().Marks().annotation;
        return band.IsValid() ? band.Row(at.y)[at.x] : 0;
    }
};

TEST_F(MainWindowHistory, UndoAndRedoWalkThroughEveryToolsPictures) {
    Open();
    std::vector<Bytes> pictures = {Result()};
    const std::function<void()> works[] = {
        [&] { CutOut(); },
        [&] { Use(IDC_TOOL_REFINE_MASK); },
        [&] { Erase(kOnDisc); },
        [&] { Dab(kOnDisc, EMouse::Right); },
        [&] {
            ChooseDefringe(), Dab({50, 150});
        },
    };
    for (const auto& work : works) {
        work();
        ASSERT_TRUE(Result() != pictures.back());
        pictures.push_back(Result());
    }

    for (int step = std::ssize(works) - 1; step >= 0; --step) {
        m_dialog->Send(WM_COMMAND, MAKEWPARAM(ID_HISTORY_BACK, 1)); // as an accelerator sends it
        EXPECT_TRUE(Result() == pictures[step]) << step;
    }
    EXPECT_TRUE(View().Marks().back.empty());
    for (size_t step = 1; step < pictures.size(); ++step) {
        m_dialog->Send(WM_COMMAND, MAKEWPARAM(ID_HISTORY_FORWARD, 1));
        EXPECT_TRUE(Result() == pictures[step]) << step;
    }
    EXPECT_EQ(View().Tool(), EToolCommand::Defringe);
    EXPECT_TRUE(BytesOfImage(m_layer.original) == pictures[0]);
}

TEST_F(MainWindowHistory, AnErasureUndoneWithTheEraserStaysUndone) {
    Open();
    Erase(kFirst);
    Erase(kSecond);
    Use(IDC_TOOL_REFINE_MASK);
    Click(IDC_TOOL_ERASER);
    Undo(2);
    Use(IDC_TOOL_REFINE_MASK);

    EXPECT_EQ(AlphaAt(kFirst), 0);
    EXPECT_EQ(AlphaAt(kSecond), 255);
}

TEST_F(MainWindowHistory, AnErasureUndoneBetweenTwoRunsOfAToolStaysUndone) {
    Open();
    Use(IDC_TOOL_REFINE_MASK);
    Erase(kFirst);
    Use(IDC_TOOL_REFINE_MASK);
    Undo(2);
    Use(IDC_PANEL_RUN);

    EXPECT_EQ(AlphaAt(kFirst), 255);
}

TEST_F(MainWindowHistory, AFailedRunDoesNotBringAnUndoneErasureBack) {
    Open();
    Erase(kFirst);
    Erase(kSecond);
    Use(IDC_TOOL_REFINE_MASK);
    Undo(2);

    // Abort may come too late on so small a layer; a selection of the wrong type fails the run for certain.
    m_layer.selection = m_layer.original;
    Click(IDC_TOOL_REFINE_MASK);
    Click(IDC_PANEL_RUN);
    m_layer.selection.Clear();
    ASSERT_EQ(m_dialog->History().CountForward(), 2);
    Use(IDC_TOOL_REFINE_MASK);

    EXPECT_EQ(AlphaAt(kFirst), 0);
    EXPECT_EQ(AlphaAt(kSecond), 255);
    EXPECT_EQ(m_dialog->History().CountForward(), 0);
}

TEST_F(MainWindowHistory, AToolsNextRunReplacesItsOwnResultAlsoAfterUndoAndRedo) {
    Open();
    Erase(kFirst);
    Use(IDC_TOOL_REFINE_MASK);
    const Bytes refinedOnce = Result();

    Use(IDC_PANEL_RUN);
    EXPECT_TRUE(Result() == refinedOnce);
    Undo(2);
    Click(IDC_HISTORY_FORWARD);
    Use(IDC_PANEL_RUN);
    EXPECT_TRUE(Result() == refinedOnce);
}

TEST_F(MainWindowHistory, AStepBringsBackItsStrokesAndItsBand) {
    Open();
    CutOut();
    const MarkPointList firstStroke = View().Marks().back;
    Dab({280, 20});
    Undo();
    EXPECT_EQ(View().Marks().back, firstStroke);

    constexpr POINT kLeftEdge = {50, 150};
    constexpr POINT kRightEdge = {250, 150};
    ChooseDefringe();
    Dab(kLeftEdge);
    Dab(kRightEdge);
    Undo();
    EXPECT_EQ(BandAt(kLeftEdge), 255);
    EXPECT_EQ(BandAt(kRightEdge), 0);
    Undo();
    EXPECT_EQ(BandAt(kLeftEdge), 0);
    Click(IDC_HISTORY_FORWARD);
    EXPECT_EQ(BandAt(kLeftEdge), 255);
}

TEST_F(MainWindowHistory, AStepBelongsToItsCommandWhateverTheRegistrySays) {
    m_eraser.Parameters().SetInt(EParameterId::ToolIdx, 0);
    m_eraser.Parameters().SaveToRegistry();
    Open();
    Erase(kFirst);
    Erase(kSecond);
    Undo();

    EXPECT_EQ(AlphaAt(kFirst), 0);
}

TEST_F(MainWindowHistory, RunsDuringAnEditGiveOneStepWhichUndoAndAToolChangeStoreFirst) {
    Open();
    Erase(kFirst);
    const Bytes erased = Result();
    m_dialog->BeginParameterEdit();
    Click(IDC_TOOL_REFINE_MASK); // ends that edit
    m_dialog->BeginParameterEdit();
    WaitUntilIdle();
    Use(IDC_PANEL_RUN);
    const Bytes refined = Result();
    EXPECT_EQ(m_dialog->History().CountBack(), 1);

    Undo();
    EXPECT_TRUE(Result() == erased);
    Click(IDC_HISTORY_FORWARD);
    EXPECT_TRUE(Result() == refined);

    m_dialog->BeginParameterEdit();
    Use(IDC_PANEL_RUN);
    Click(IDC_TOOL_PAN);
    EXPECT_EQ(m_dialog->History().CountBack(), 3);
}

TEST_F(MainWindowHistory, EitherLimitDropsTheOldestStepsAndStartOverStillReachesTheLayer) {
    constexpr uint64_t kStepBytes = 4 * kLayerSide * kLayerSide;
    for (const HistoryLimits& limits : {HistoryLimits{.capacity = 3}, HistoryLimits{.byteLimit = 3 * kStepBytes}}) {
        Construct().m_historyLimits = limits;
        Open();
        for (const LONG x : {30, 90, 150, 210, 270})
            Erase({x, 150});
        EXPECT_EQ(m_dialog->HistoryBytes(), 3 * kStepBytes);

        Undo(5);
        EXPECT_EQ(AlphaAt({150, 150}), 0);
        EXPECT_EQ(AlphaAt({210, 150}), 255);
        EXPECT_TRUE(View().IsToolCommandEnabled(ID_START_OVER));

        AnswerMessageBox(IDCANCEL, [&] { Click(IDC_START_OVER); });
        EXPECT_EQ(AlphaAt({150, 150}), 0);
        AnswerMessageBox(IDOK, [&] { Click(IDC_START_OVER); });
        EXPECT_TRUE(Result() == BytesOfImage(m_layer.original));
        EXPECT_EQ(m_dialog->HistoryBytes(), 0u);
        EXPECT_FALSE(View().IsToolCommandEnabled(ID_START_OVER));
    }
}

TEST_F(MainWindowHistory, UndoInTheMiddleOfAnErasureEndsItAndSparesTheOlderSteps) {
    Open();
    Erase(kFirst);
    const Bytes erased = Result();
    Press(EMouse::Left, kSecond);
    Undo();
    MoveTo(kOnDisc, MK_LBUTTON);
    MoveTo(kOffDisc, MK_LBUTTON);
    Release(EMouse::Left, kOffDisc);

    EXPECT_TRUE(Result() == erased);
    Click(IDC_HISTORY_FORWARD);
    EXPECT_EQ(AlphaAt(kSecond), 0);
}

} // namespace
