// A user who does anything at any time. scripts/test also sets them on a module with UBSan traps and assertions.
// VELTRACE_SEED and VELTRACE_ACTIONS choose the first seed and the length of the run.
#include <random>

#include "e2e/PluginTest.h"

namespace {

// Few enough that the history never drops a step.
constexpr int kActionsPerSeed = 125;

constexpr SIZE kLayerSizes[] = {{1, 1},     {2, 3},     {300, 1},   {1, 300},  {37, 129},
                                {240, 160}, {257, 256}, {640, 420}, {900, 700}};
constexpr int kToolButtons[] = {IDC_TOOL_FOREGROUND_MARKER,
                                IDC_TOOL_BACKGROUND_MARKER,
                                IDC_TOOL_MAGIC_WAND,
                                IDC_TOOL_MAGIC_FILL,
                                IDC_TOOL_REFINE_MASK,
                                IDC_TOOL_ERASER,
                                IDC_TOOL_DEFRINGE,
                                IDC_TOOL_ZOOM,
                                IDC_TOOL_PAN};
constexpr int kOtherButtons[] = {IDC_HISTORY_BACK, IDC_HISTORY_FORWARD, IDC_DELETE_MARKS, IDC_VIEW_ORIGINAL,
                                 IDC_VIEW_RESULT,  IDC_VIEW_MASK,       IDC_VIEW_MATTE};
constexpr int kPanelButtons[] = {IDC_PANEL_RESET, IDC_TEXTURED_BACKGROUND, IDC_FILL_HOLES, IDC_COMPLICATED_COLOR,
                                 IDC_LAST_RUN};
constexpr int kFields[] = {IDC_STRENGTH,   IDC_CONTRACT,           IDC_FEATHERING,     IDC_BOUNDARY_SMOOTHING,
                           IDC_CONTRAST,   IDC_CLEANUP_FILL_HOLES, IDC_REMOVE_SPECKLE, IDC_SHARPNESS,
                           IDC_BRUSH_SIZE, IDC_BRUSH_STEP,         IDC_BRUSH_OPACITY,  IDC_BRUSH_HARDNESS};
constexpr const wchar_t* kFieldTexts[] = {L"0",   L"1",   L"2", L"5",  L"10",  L"37",
                                          L"100", L"300", L"",  L"-4", L"nan", L"99999999999"};
constexpr int kShortcuts[] = {ID_HISTORY_BACK, ID_HISTORY_BACK, ID_HISTORY_FORWARD, ID_ZOOM_IN, ID_ZOOM_OUT};

class CDice {
public:
    explicit CDice(unsigned seed) : m_engine(seed) {}

    int Between(int low, int high) { return low + static_cast<int>(m_engine() % (high - low + 1)); }
    bool OneIn(int count) { return Between(1, count) == 1; }

    template <class Items>
    auto OneOf(const Items& items) {
        return items[m_engine() % std::size(items)];
    }

private:
    std::mt19937 m_engine;
};

// Its selection, if it has one, reaches all four edges.
HostLayer RandomLayer(CDice& dice) {
    HostLayer layer = DiscLayer(dice.OneOf(kLayerSizes));
    if (dice.OneIn(3)) {
        for (size_t at = 0; at < layer.pixels.size() / 2; ++at)
            layer.pixels[at] = static_cast<uint8_t>(dice.Between(0, 255));
    }
    if (dice.OneIn(2))
        layer = WithSoftSelection(layer);
    return dice.OneIn(4) ? Deepened(layer) : layer;
}

class CRandomUser {
public:
    CRandomUser(CEditor& editor, unsigned seed) : m_dice(seed), m_layer(RandomLayer(m_dice)), m_user(editor, m_layer) {}

    bool IsRunning() const { return m_user.IsRunning(); }

    void DoAnything() {
        using Action = void (CRandomUser::*)();
        static constexpr std::pair<int, Action> kWeightedActions[] = {
            {18, &CRandomUser::Drag},        {10, &CRandomUser::ToggleButton}, {6, &CRandomUser::Move},
            {14, &CRandomUser::ChooseTool},  {8, &CRandomUser::PressButton},   {8, &CRandomUser::ApplyOrAbort},
            {9, &CRandomUser::ChangeOption}, {9, &CRandomUser::UseShortcut},   {4, &CRandomUser::ZoomOrScroll},
            {1, &CRandomUser::Resize},       {2, &CRandomUser::OpenDialog},    {1, &CRandomUser::LoseCapture},
            {10, &CRandomUser::Pause},
        };
        int throwOfDice = m_dice.Between(1, 100);
        for (const auto& [weight, action] : kWeightedActions) {
            if ((throwOfDice -= weight) <= 0)
                return (this->*action)();
        }
    }

    void FinishAndCheck() {
        if (m_dice.OneIn(4)) {
            EXPECT_EQ(m_user.Cancel(), EFilterResult::userCanceledErr);
            EXPECT_TRUE(HostBuffersAreUntouched(m_user, m_layer));
            return;
        }
        Release();
        if (m_dice.OneIn(2)) {
            EXPECT_TRUE(SameWhereUnselected(m_user.Ok(), m_layer));
        } else {
            for (m_user.WaitUntilIdle(); m_user.IsEnabled(IDC_HISTORY_BACK);)
                Use(m_user, IDC_HISTORY_BACK);
            EXPECT_TRUE(SamePixels(m_user.Ok(), m_layer)) << "after undoing everything";
        }
        EXPECT_TRUE(m_user.Exchange().Input() == m_layer.pixels);
    }

private:
    // Mostly in the view, and now and then far beside it.
    POINT AnyPoint() {
        RECT reach = {};
        GetClientRect(m_user.View(), &reach);
        if (m_dice.OneIn(6))
            InflateRect(&reach, reach.right, reach.bottom);
        return {m_dice.Between(reach.left, reach.right), m_dice.Between(reach.top, reach.bottom)};
    }

    // Without waiting, so that messages also pile up.
    void PostMouse(UINT message, WPARAM keys) {
        const POINT point = AnyPoint();
        PostMessageW(m_user.View(), message, keys, MAKELPARAM(point.x, point.y));
    }

    void Toggle(WPARAM button) {
        m_held ^= button;
        const bool down = (m_held & button) != 0;
        const UINT left = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        const UINT right = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        PostMouse(button == MK_LBUTTON ? left : right, m_held);
    }

    void Release() {
        for (const WPARAM button : {MK_LBUTTON, MK_RBUTTON}) {
            if ((m_held & button) != 0)
                Toggle(button);
        }
    }

    void ToggleButton() { Toggle(m_dice.OneIn(3) ? MK_RBUTTON : MK_LBUTTON); }

    void Move() { PostMouse(WM_MOUSEMOVE, m_held | (m_dice.OneIn(4) ? MK_CONTROL : 0)); }

    void Drag() {
        Release();
        ToggleButton();
        for (int moves = m_dice.Between(0, 3); moves > 0; --moves)
            Move();
        Release();
    }

    void LoseCapture() { m_user.Editor().Act(ReleaseCapture); }
    void ChooseTool() { m_user.TryPress(m_dice.OneOf(kToolButtons)); }
    void PressButton() { m_user.TryPress(m_dice.OneOf(kOtherButtons)); }
    void ApplyOrAbort() { m_user.TryPress(IDC_PANEL_RUN); }
    void UseShortcut() { m_user.Shortcut(m_dice.OneOf(kShortcuts)); }
    void Resize() { m_user.Resize({m_dice.Between(600, 1100), m_dice.Between(400, 800)}); }

    // The first that the panel has, from a random start.
    void ChangeOption() {
        const int start = m_dice.Between(0, 1000);
        const wchar_t* text = m_dice.OneOf(kFieldTexts);
        const bool typing = !m_dice.OneIn(4);
        const std::span<const int> ids = typing ? std::span<const int>(kFields) : kPanelButtons;
        for (size_t i = 0; i < ids.size(); ++i) {
            const int id = ids[(start + i) % ids.size()];
            if (typing ? m_user.TryType(id, text) : m_user.TryPress(id))
                return;
        }
    }

    void ZoomOrScroll() {
        if (m_dice.OneIn(3)) {
            const UINT message = m_dice.OneIn(2) ? WM_HSCROLL : WM_VSCROLL;
            m_user.Mouse(message, {}, m_dice.Between(SB_LINEUP, SB_BOTTOM));
        } else {
            const int notches = m_dice.Between(-4, 4);
            m_user.Wheel(notches, AnyPoint());
        }
    }

    void OpenDialog() {
        const int button = m_dice.OneIn(4) ? IDC_PREFERENCES : IDC_START_OVER;
        const int answer = m_dice.OneIn(2) ? IDOK : IDCANCEL;
        if (m_user.TryPress(button)) {
            m_user.SkipDelays();
            m_user.Answer(answer);
        }
    }

    // The window does not idle in the middle of a pan.
    void Pause() {
        if (m_dice.OneIn(2) && m_held == 0)
            m_user.WaitUntilIdle();
        else
            m_user.SkipDelays();
    }

    CDice m_dice;
    const HostLayer m_layer;
    CUser m_user;
    WPARAM m_held = 0;
};

int NumberFromEnvironment(const char* name, int standard) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : standard;
}

using RandomUse = PluginTest;

TEST_F(RandomUse, NeverCrashesHangsOrTouchesWhatItMustNot) {
    const int wanted = NumberFromEnvironment("VELTRACE_ACTIONS", 12 * kActionsPerSeed);
    int done = 0;
    int duringRuns = 0;
    for (int seed = NumberFromEnvironment("VELTRACE_SEED", 1); done < wanted && !HasFailure(); ++seed) {
        std::printf("seed %d\n", seed); // a crash leaves no time to say it
        std::fflush(stdout);
        CRandomUser user(m_editor, seed);
        for (int i = 0; i < kActionsPerSeed; ++i, ++done) {
            duringRuns += user.IsRunning();
            user.DoAnything();
        }
        user.FinishAndCheck();
    }
    std::printf("%d actions, %d of them during a run\n", done, duringRuns);
}

} // namespace
