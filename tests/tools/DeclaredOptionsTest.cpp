// The options that each tool declares: their names, ids, ranges and defaults, which the registry and saved
// presets rely on.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <set>

#include "tools/defringe/CmdDefringe.h"
#include "tools/deletemarks/CmdDelMark.h"
#include "tools/eraser/CmdAlpha.h"
#include "tools/magicfill/CmdFisher.h"
#include "tools/magicwand/CmdMasking.h"
#include "tools/refinemask/CmdCleanup.h"

namespace {

using enum EParameterId;

struct Range {
    EParameterId id;
    int minimum;
    int maximum;
};

struct Tool {
    std::function<std::unique_ptr<CGenericCommand>()> make;
    // The set's name and its defaults, as a preset holds them.
    const char* defaults;
    std::vector<Range> integers;
    std::set<EParameterId> booleans;
    std::set<EParameterId> pointers;
};

template <class Command>
std::unique_ptr<CGenericCommand> Make() {
    return std::make_unique<Command>();
}

constexpr Range kToolIdx = {ToolIdx, INT_MIN, INT_MAX};
constexpr Range kBrushRanges[] = {
    {BrushSize, 6, 300}, {BrushOpacity, 1, 100}, {BrushStep, 1, 200}, {BrushHardness, 0, 100}};

std::vector<Range> Ranges(std::initializer_list<Range> ranges, bool withBrush = false) {
    std::vector<Range> all = {kToolIdx};
    if (withBrush)
        all.insert(all.end(), std::begin(kBrushRanges), std::end(kBrushRanges));
    all.insert(all.end(), ranges);
    return all;
}

const Tool kTools[] = {
    {Make<CCmdMasking>,
     "Veltrace Kestel\\3.2\\Magic Wand\n\tToolIdx : 32800\n\tStrength : 30\n\tBoundarySmoothing : 0\n"
     "\tFeathering : 1\n\tContract : 0\n\tFillHoles : False\n\tTexturedBackground : False\n",
     Ranges({{Strength, 0, 100}, {BoundarySmoothing, 0, 10}, {Feathering, 0, 50}, {Contract, 0, 100}}),
     {FillHoles, TexturedBackground},
     {IterHolder, IterForeBackMask, VectorPointBack, VectorPointFore}},
    {Make<CCmdAlpha>,
     "Veltrace Kestel\\3.2\\Eraser\n\tToolIdx : 32780\n\tBrushSize : 50\n\tBrushOpacity : 100\n\tBrushStep : 5\n"
     "\tBrushHardness : 50\n",
     Ranges({}, true),
     {},
     {IterHolder}},
    {Make<CCmdCleanup>,
     "Veltrace Kestel\\3.2\\Refine Mask\n\tToolIdx : 32797\n\tBoundarySmoothing : 0\n\tFeathering : 1\n"
     "\tContract : 0\n\tContrast : 0\n\tCleanupFillHoles : 0\n\tRemoveSpeckle : 0\n",
     Ranges({{BoundarySmoothing, 0, 10},
             {Feathering, 0, 50},
             {Contract, 0, 100},
             {Contrast, 0, 100},
             {CleanupFillHoles, 0, 100},
             {RemoveSpeckle, 0, 100}}),
     {},
     {IterHolder, IterForeBackMask, VectorPointBack, VectorPointFore}},
    {Make<CCmdFisher>,
     "Veltrace Kestel\\3.2\\Magic Fill\n\tToolIdx : 32798\n\tObjectBackgroundPreference : 0\n\tSharpness : 5\n"
     "\tComplicatedColor : False\n\tLastRun : False\n",
     Ranges({{ObjectBackgroundPreference, -250, 250}, {Sharpness, 0, 100}}),
     {ComplicatedColor, LastRun},
     {IterHolder, VectorPointBack, VectorPointFore}},
    {Make<CCmdDefringe>,
     "Veltrace Kestel\\3.2\\Defringe\n\tToolIdx : 32795\n\tBrushSize : 50\n\tBrushOpacity : 100\n\tBrushStep : 1\n"
     "\tBrushHardness : 100\n\tBoundarySmoothing : 0\n\tFeathering : 1\n\tContract : 0\n\tFillHoles : False\n",
     Ranges({{BoundarySmoothing, 0, 10}, {Feathering, 0, 50}, {Contract, 0, 100}}, true),
     {FillHoles},
     {IterHolder, IterForeBackMask, VectorPointBack, VectorPointFore, IterAnnotation}},
    // Its steps count as the Eraser's in the history.
    {Make<CCmdDelMark>,
     "Veltrace Kestel\\3.2\\Delete Marks\n\tToolIdx : 32780\n",
     Ranges({}),
     {},
     {IterHolder, IterForeBackMask, VectorPointBack, VectorPointFore, IterAnnotation}},
};

TEST(DeclaredOptions, AreNamedRangedAndPresetAsEachToolStoresThem) {
    for (const Tool& tool : kTools) {
        const std::unique_ptr<CGenericCommand> command = tool.make();
        CParameterSet& parameters = command->Parameters();
        SCOPED_TRACE(parameters.Name());
        EXPECT_EQ(command->GetRegistryKey(), parameters.Name());
        parameters.ResetToDefaults(false);
        std::string text;
        parameters.WriteText(text);
        EXPECT_EQ(text, tool.defaults);

        std::set<EParameterId> declared;
        for (int id = 0; id <= 64; ++id) {
            if (parameters.FindById(static_cast<EParameterId>(id)))
                declared.insert(static_cast<EParameterId>(id));
        }
        std::set<EParameterId> expected = tool.pointers;
        for (const Range& range : tool.integers) {
            SCOPED_TRACE(ParameterName(range.id));
            expected.insert(range.id);
            parameters.SetInt(range.id, INT_MIN);
            EXPECT_EQ(parameters.GetInt(range.id), range.minimum);
            parameters.SetInt(range.id, INT_MAX);
            EXPECT_EQ(parameters.GetInt(range.id), range.maximum);
        }
        for (const EParameterId id : tool.pointers) {
            CGenericParameter& pointer = *parameters.FindById(id);
            EXPECT_EQ(parameters.FindByName(ParameterName(id)), &pointer);
            int64_t address = 1;
            pointer.GetInt64(address);
            EXPECT_EQ(address, 0) << ParameterName(id);
            pointer.SetInt64(INT64_MIN);
            pointer.GetInt64(address);
            EXPECT_EQ(address, 0) << ParameterName(id);
            pointer.SetInt64(INT64_MAX);
            pointer.GetInt64(address);
            EXPECT_EQ(address, INT64_MAX) << ParameterName(id);
            pointer.SetInt64(0);
        }
        expected.insert(tool.booleans.begin(), tool.booleans.end());
        EXPECT_EQ(declared, expected);
        parameters.ResetToDefaults(false); // the command saves them as it goes
    }
}

} // namespace
