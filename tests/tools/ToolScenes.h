// Pictures, strokes and a fixture for the tests of Magic Fill, Refine Mask, the Eraser and Defringe.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "commands/Marks.h"
#include "support/CommandRun.h"
#include "support/TestImages.h"
#include "tools/Pixels.h"

CBandedImage Painted(int width, int height, const std::function<BgraPixel(int x, int y)>& pixelAt);
CBandedImage PaintedMask(int width, int height, const std::function<int(int x, int y)>& valueAt);
CBandedImage WithAlpha(const CBandedImage& image, const std::function<int(int x, int y)>& alphaAt);
BgraPixel PixelAt(const CBandedImage& image, int x, int y);
Bytes AlphaBytes(const CBandedImage& image);

// Stands for all of an image's bytes, where a test pins a result that every build must give.
uint32_t Fingerprint(const CBandedImage& image);

// The straight line between two points.
MarkPointList Stroke(MarkPoint from, MarkPoint to);

// An orange disc with a soft edge on a blue ground, both slightly grainy; 150 x 140 pixels.
struct SoftDisc {
    static constexpr BgrPixel kFore{40, 130, 220};
    static constexpr BgrPixel kBack{200, 90, 30};

    static double DistanceFromEdge(int x, int y); // negative inside
    static int TrueAlpha(int x, int y);
    static CBandedImage Picture();
};

// A command with its default options and two bound lists of strokes.
template <class Command>
class ToolTest : public testing::Test {
protected:
    ToolTest() {
        m_command.Parameters().ResetToDefaults(false);
        Bind(EParameterId::VectorPointBack, &m_background);
        Bind(EParameterId::VectorPointFore, &m_foreground);
    }

    void Set(EParameterId id, int value) { m_command.Parameters().SetInt(id, value); }
    void Bind(EParameterId id, const void* object) { m_command.Parameters().SetPointer(id, object); }

    CBandedImage Result(const CBandedImage& input, const CBandedImage& original = {}) {
        const CommandRun run = RunCommand(m_command, input, original);
        EXPECT_EQ(run.code, 0);
        return run.output;
    }

    // The algorithm alone, without the worker thread.
    ECoreError ExecuteHere(CBandedImage input, CProgressRange* progress) {
        CBandedImage output;
        output.CopyFrom(input);
        CCommandRunContext context{
            .m_original = &input, .m_input = &input, .m_output = &output, .m_progress = progress};
        return CatchErrors([&] { return CErrorRef(static_cast<ECoreError>(m_command.Execute(context))); }).Code();
    }

    // Stops a run at one report after another, until it gets through.
    void ExpectStopsAtEveryStage(const CBandedImage& picture) {
        int reports = 0;
        for (bool stopped = true; stopped; reports += 37) {
            CCancellingProgress progress(reports);
            const ECoreError code = ExecuteHere(picture, &progress);
            stopped = progress.HasAskedToStop();
            ASSERT_EQ(code, stopped ? ECoreError::Cancelled : ECoreError::None) << "at report " << reports;
        }
        EXPECT_GT(reports, 2 * picture.Height());
    }

    MarkPointList m_background;
    MarkPointList m_foreground;
    Command m_command;
};
