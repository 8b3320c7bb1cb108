// Each tool from its button in the built plug-in.
#include "e2e/PluginTest.h"
#include "host/ImageFiles.h"

namespace {

constexpr LONG kDiscLeft = kDiscCentre.x - kDiscRadius;

struct Tool {
    const char* name;
    int button;
    std::wstring hint; // how it begins
    // One of its options, a value that shows in the picture, and the value after Reset.
    int field;
    int changed;
    int standard;
    // Makes one step with the tool.
    void (*apply)(const CUser& user);
};

void PrintTo(const Tool& tool, std::ostream* out) {
    *out << tool.name;
}

void PressApply(const CUser& user) {
    Use(user, IDC_PANEL_RUN);
}

void BrushAcrossTheDisc(const CUser& user) {
    std::vector<POINT> points;
    for (LONG x = kDiscLeft - 10; x <= kDiscLeft + 2 * kDiscRadius + 10; x += 3)
        points.push_back({x, kDiscCentre.y});
    Draw(user, points);
}

const Tool kTools[] = {
    {"MagicWand", IDC_TOOL_MAGIC_WAND, L"Magic Wand", IDC_FEATHERING, 8, 1, PressApply},
    {"MagicFill", IDC_TOOL_MAGIC_FILL, L"Magic Fill", IDC_SHARPNESS, 100, 5, PressApply},
    {"RefineMask", IDC_TOOL_REFINE_MASK, L"Refine Mask", IDC_CONTRACT, 6, 0, PressApply},
    {"Eraser", IDC_TOOL_ERASER, L"Eraser", IDC_BRUSH_OPACITY, 10, 100, BrushAcrossTheDisc},
    {"Defringe", IDC_TOOL_DEFRINGE, L"Defringe", IDC_BRUSH_SIZE, 20, 50, BrushAcrossTheDisc},
};

// The scene with a blurred edge, and its left border cut away already, gives every tool something to do.
HostLayer HalfDoneLayer() {
    const HostLayer sharp = DiscLayer();
    HostLayer layer = sharp;
    constexpr int kBlur = 4;
    for (LONG y = 0; y < layer.height; ++y) {
        for (LONG x = 0; x < layer.width; ++x) {
            uint8_t* pixel = &layer.pixels[y * layer.RowBytes() + x * layer.planes];
            for (int plane = 0; plane < 3; ++plane) {
                int sum = 0;
                for (LONG from = x - kBlur; from <= x + kBlur; ++from)
                    sum += SampleAt(sharp, {std::clamp<LONG>(from, 0, layer.width - 1), y}, plane);
                pixel[plane] = static_cast<uint8_t>(sum / (2 * kBlur + 1));
            }
            pixel[3] = x < kDiscLeft ? 0 : 255;
        }
    }
    return layer;
}

class EachTool : public PluginTest, public testing::WithParamInterface<Tool> {
protected:
    void MarkAndChooseTool(const CUser& user) const {
        user.Press(IDC_TOOL_FOREGROUND_MARKER);
        user.Stroke({{90, 80}, {150, 80}});
        user.Press(IDC_TOOL_BACKGROUND_MARKER);
        user.Stroke({{200, 10}, {200, 150}});
        Use(user, m_tool.button);
    }

    HostLayer EditWithTool(const HostLayer& layer, const std::function<void(CUser&)>& work) {
        return Edit(layer, [&](CUser& user) {
            MarkAndChooseTool(user);
            work(user);
        });
    }

    const Tool& m_tool = GetParam();
    const HostLayer m_layer = HalfDoneLayer();
};

TEST_P(EachTool, FollowsItsOptionUntilResetAndIsUndone) {
    const HostLayer standard = EditWithTool(m_layer, [this](CUser& user) {
        EXPECT_TRUE(user.IsChecked(m_tool.button));
        EXPECT_TRUE(user.Text(IDC_HINT_TEXT).starts_with(m_tool.hint));
        Use(user, IDC_PANEL_RESET);
        m_tool.apply(user);
    });
    EXPECT_FALSE(SamePixels(standard, m_layer));

    const HostLayer changed = EditWithTool(m_layer, [this](CUser& user) {
        Set(user, m_tool.field, m_tool.changed);
        m_tool.apply(user);
    });
    EXPECT_FALSE(SamePixels(changed, standard));

    const HostLayer reset = EditWithTool(m_layer, [this](CUser& user) {
        EXPECT_EQ(user.Text(m_tool.field), std::to_wstring(m_tool.changed));
        m_tool.apply(user);
        while (user.IsEnabled(IDC_HISTORY_BACK))
            Use(user, IDC_HISTORY_BACK);
        EXPECT_EQ(user.ColorAt(kOnGround), ColorAt(m_layer, kOnGround));

        Use(user, IDC_PANEL_RESET);
        EXPECT_EQ(user.Text(m_tool.field), std::to_wstring(m_tool.standard));
        MarkAndChooseTool(user);
        m_tool.apply(user);
    });
    EXPECT_TRUE(SamePixels(reset, standard));
}

TEST_P(EachTool, DoesAsMuchAsIsSelected) {
    const HostLayer selected = WithSoftSelection(m_layer);
    const HostLayer full = EditWithTool(m_layer, m_tool.apply);
    const HostLayer partial = EditWithTool(selected, m_tool.apply);
    EXPECT_TRUE(SameWhereUnselected(partial, selected));

    int softened = 0;
    for (LONG y = 0; y < selected.height; ++y) {
        for (LONG x = 0; x < selected.width; ++x) {
            const int before = AlphaAt(m_layer, {x, y});
            const int wanted = AlphaAt(full, {x, y});
            const int got = AlphaAt(partial, {x, y});
            ASSERT_TRUE(got >= std::min(before, wanted) && got <= std::max(before, wanted)) << x << ", " << y;
            if (selected.selection[y * selected.width + x] == 255) {
                ASSERT_EQ(got, wanted) << x << ", " << y;
            }
            softened += got != before && got != wanted;
        }
    }
    EXPECT_GT(softened, 0);
}

INSTANTIATE_TEST_SUITE_P(Tools, EachTool, testing::ValuesIn(kTools), testing::PrintToStringParamName());

using Tools = PluginTest;

HostLayer FlatLayer(uint8_t value) {
    HostLayer layer = DiscLayer({40, 30});
    std::ranges::fill(layer.pixels, value);
    return layer;
}

TEST_F(Tools, EndCleanlyOnOddLayersWithOddMarks) {
    for (const HostLayer& layer :
         {DiscLayer({1, 1}), DiscLayer({300, 1}), DiscLayer({1, 300}), FlatLayer(255), FlatLayer(0)}) {
        SCOPED_TRACE(testing::Message() << layer.width << " x " << layer.height);
        CUser user(m_editor, layer);
        const auto useEveryTool = [&user] {
            for (const int tool : {IDC_TOOL_MAGIC_WAND, IDC_TOOL_MAGIC_FILL, IDC_TOOL_REFINE_MASK, IDC_TOOL_DEFRINGE}) {
                user.Press(tool);
                Use(user, IDC_PANEL_RUN);
            }
        };
        const std::vector<POINT> diagonal = {{0, 0}, {layer.width - 1, layer.height - 1}};
        useEveryTool();
        // One point, then one class only, then the same pixels marked both ways.
        for (const auto& [marker, points] :
             {std::pair(IDC_TOOL_FOREGROUND_MARKER, std::vector<POINT>{{0, 0}}),
              std::pair(IDC_TOOL_FOREGROUND_MARKER, diagonal), std::pair(IDC_TOOL_BACKGROUND_MARKER, diagonal)}) {
            user.Press(marker);
            user.Stroke(points);
            useEveryTool();
        }
        for (const int brush : {IDC_TOOL_DEFRINGE, IDC_TOOL_ERASER}) {
            user.Press(brush);
            Draw(user, diagonal);
        }
        EXPECT_EQ(AlphaAt(user.Ok(), {0, 0}), 0);
    }
}

// Leaves the cut-out in the build folder, to look at.
TEST_F(Tools, CutACupOutOfAPhotograph) {
    const HostLayer photo = LoadLayer(L"" VELTRACE_SOURCE_DIR "/tests/photos/coffee.png");
    CUser user(m_editor, photo);
    user.Stroke({{290, 24},
                 {215, 50},
                 {180, 85},
                 {135, 105},
                 {98, 150},
                 {84, 215},
                 {104, 292},
                 {160, 345},
                 {230, 374},
                 {300, 382},
                 {385, 358},
                 {445, 302},
                 {471, 225},
                 {455, 155},
                 {412, 105},
                 {415, 76},
                 {395, 90},
                 {360, 45},
                 {290, 24}});
    user.Press(IDC_TOOL_BACKGROUND_MARKER);
    user.Stroke({{290, 8},
                 {190, 40},
                 {120, 90},
                 {80, 150},
                 {66, 220},
                 {90, 305},
                 {150, 360},
                 {220, 390},
                 {310, 397},
                 {400, 372},
                 {462, 310},
                 {490, 225},
                 {470, 140},
                 {432, 60},
                 {370, 25},
                 {290, 8}});
    user.Stroke({{10, 10}, {10, 390}});
    user.Press(IDC_TOOL_MAGIC_WAND);
    Use(user, IDC_PANEL_RUN);

    Use(user, IDC_TOOL_REFINE_MASK);
    Set(user, IDC_REMOVE_SPECKLE, 30);
    Set(user, IDC_CLEANUP_FILL_HOLES, 30);
    Set(user, IDC_BOUNDARY_SMOOTHING, 3);

    constexpr POINT kSpoonsEnd = {416, 76};
    user.Press(IDC_TOOL_ERASER);
    Set(user, IDC_BRUSH_SIZE, 24);
    Draw(user, {kSpoonsEnd});

    user.Press(IDC_TOOL_DEFRINGE);
    Set(user, IDC_BRUSH_SIZE, 12);
    Draw(user, {{250, 22}, {257, 20}, {264, 19}, {271, 18}, {278, 18}, {285, 18}, {292, 18}, {299, 19}, {306, 20}});

    const HostLayer result = user.Ok();
    SaveLayer(result, L"" VELTRACE_BINARY_DIR "/coffee-cut-out.png");
    for (const POINT kept : {POINT{290, 60}, {290, 150}, {130, 200}, {365, 280}, {440, 230}}) {
        EXPECT_EQ(AlphaAt(result, kept), 255);
        EXPECT_EQ(ColorAt(result, kept), ColorAt(photo, kept));
    }
    for (const POINT removed : {POINT{40, 30}, {40, 340}, {560, 40}, {560, 360}, kSpoonsEnd})
        EXPECT_EQ(AlphaAt(result, removed), 0) << removed.x << ", " << removed.y;
}

} // namespace
