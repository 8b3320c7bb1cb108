// Every tool in turn on the photographs, pinned to the byte. The fingerprints come from plain, unoptimised
// arithmetic on flat buffers, and hold in every build.
#include <algorithm>
#include <map>

#include "ToolScenes.h"
#include "tools/brush/BrushAlpha.h"
#include "tools/brush/BrushStamps.h"
#include "tools/defringe/CmdDefringe.h"
#include "tools/deletemarks/CmdDelMark.h"
#include "tools/magicfill/CmdFisher.h"
#include "tools/magicwand/CmdMasking.h"
#include "tools/refinemask/CmdCleanup.h"

namespace {

using enum EParameterId;

// A photograph that fades out to the right, in a selection that fades out to the top.
class CJob {
public:
    explicit CJob(const CBandedImage& photo)
        : m_original(WithAlpha(photo, [&](int x, int) { return std::min(4 * (photo.Width() - 1 - x), 255); })),
          m_selection(PaintedMask(photo.Width(), photo.Height(), [](int, int y) { return std::min(3 * y, 255); })),
          m_marks(MakeMarkImage(photo.Width(), photo.Height())),
          m_band(PaintedMask(photo.Width(), photo.Height(), [](int, int) { return 0; })) {}

    // The fingerprint after each step.
    std::vector<uint32_t> Work() {
        CCmdMasking wand;
        m_background = Stroke({10, 10}, {440, 25});
        m_foreground = Stroke({200, 120}, {230, 280});
        Run(CCmdFisher(), m_original, {{ComplicatedColor, 1}, {Sharpness, 30}});
        Run(wand, m_original, {{Strength, 60}});
        std::ranges::copy(Stroke({20, 60}, {15, 290}), std::back_inserter(m_background));
        std::ranges::copy(Stroke({120, 200}, {330, 170}), std::back_inserter(m_foreground));
        CBandedImage image =
            Run(wand, m_original,
                {{Strength, 85}, {TexturedBackground, 1}, {FillHoles, 1}, {Contract, 1}, {Feathering, 4}});
        image = Run(CCmdDelMark(), image, {});
        image =
            Run(CCmdCleanup(), image,
                {{RemoveSpeckle, 30}, {CleanupFillHoles, 40}, {BoundarySmoothing, 2}, {Feathering, 2}, {Contrast, 3}});
        Paint(image);
        Run(CCmdDefringe(), image, {});
        return m_fingerprints;
    }

private:
    CBandedImage Run(auto&& command, const CBandedImage& input, const std::map<EParameterId, int>& options) {
        CParameterSet& parameters = command.Parameters();
        parameters.ResetToDefaults(false);
        for (const auto& [id, value] : options)
            parameters.SetInt(id, value);
        parameters.SetPointer(VectorPointBack, &m_background);
        parameters.SetPointer(VectorPointFore, &m_foreground);
        parameters.SetPointer(IterForeBackMask, &m_marks);
        parameters.SetPointer(IterAnnotation, &m_band);
        const CommandRun run = RunCommand(command, input, m_original, m_selection);
        EXPECT_EQ(run.code, 0);
        m_fingerprints.push_back(Fingerprint(run.output));
        return run.output;
    }

    // Erases and restores a little, and paints Defringe's band.
    void Paint(CBandedImage& image) {
        CBrushAlpha soft;
        CBrushAlpha hard;
        soft.Build(61, 35, 70);
        hard.Build(40, 100, 100);
        for (int x = 0; x < image.Width(); x += 25) {
            EraseAlphaWithBrush(soft, {x, x / 2}, image, &m_selection);
            RestoreAlphaWithBrush(soft, {x, 40}, image, m_original, &m_selection);
            StampBrushValue(hard, {x, 30 + x / 3}, nullptr, 0, &m_band, 255);
        }
        m_fingerprints.push_back(Fingerprint(image));
    }

    CBandedImage m_original;
    CBandedImage m_selection;
    CBandedImage m_marks;
    CBandedImage m_band;
    MarkPointList m_background;
    MarkPointList m_foreground;
    std::vector<uint32_t> m_fingerprints;
};

TEST(WholeJob, GivesTheSamePixelsAfterEveryStep) {
    // Magic Fill, Magic Wand twice, Delete Marks, Refine Mask, the Eraser, Defringe.
    const std::map<std::string, std::vector<uint32_t>> expected = {
        {"astronaut", {0xD3F5284E, 0xF5B154A7, 0x8E3872D9, 0x8E3872D9, 0xDE9E24CF, 0x83529366, 0x98E085C0}},
        {"chelsea", {0x408C8875, 0xBF0DB7A1, 0xED472D5D, 0xED472D5D, 0xBC9841BA, 0xB03CCF5E, 0x63F6E942}},
        {"coffee", {0xA4154E17, 0xD9B336E2, 0x4AD2F3C2, 0x4AD2F3C2, 0xFE6ADC0E, 0x626E5C87, 0x4A03DD1D}},
    };
    for (const auto& [photo, fingerprints] : expected)
        EXPECT_EQ(CJob(LoadPhoto(photo)).Work(), fingerprints) << photo;
}

} // namespace
