// Every tool, with each of its allocations failing in turn.
#include <gtest/gtest.h>

#include "commands/Marks.h"
#include "support/CommandRun.h"
#include "support/MemoryShortage.h"
#include "support/MessageSink.h"
#include "support/TestImages.h"
#include "tools/brush/BrushAlpha.h"
#include "tools/brush/BrushHolder.h"
#include "tools/defringe/CmdDefringe.h"
#include "tools/deletemarks/CmdDelMark.h"
#include "tools/magicfill/CmdFisher.h"
#include "tools/magicwand/CmdMasking.h"
#include "tools/refinemask/CmdCleanup.h"

namespace {

using enum EParameterId;

constexpr int kWidth = 12;
constexpr int kHeight = 7;

// Clear and dark on the left, opaque and bright on the right.
CBandedImage TwoHalves(uint32_t seed) {
    CBandedImage image = NoiseImage(kWidth, kHeight, EPixelType::Bgra8, seed);
    for (int y = 0; y < kHeight; ++y) {
        for (int i = 0; i < 4 * kWidth; ++i) {
            uint8_t& sample = image.Row(y)[i];
            sample = i < 2 * kWidth ? sample % 64 : 255 - sample % 64;
        }
    }
    return image;
}

class OutOfMemory : public testing::Test {
protected:
    OutOfMemory() {
        m_band.MakeGrey8(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            std::fill_n(m_band.Row(y) + kWidth / 2 - 2, 4, UINT8_MAX);
    }

    // With every option that adds a stage to some tool.
    void Prepare(CGenericCommand& command) {
        m_background = {{0, 1}, {1, 1}, {1, 2}, {2, 3}, {1, 4}, {0, 5}};
        m_foreground = {{10, 1}, {11, 2}, {9, 2}, {10, 3}, {11, 4}, {10, 5}};
        CParameterSet& parameters = command.Parameters();
        parameters.SetPointer(VectorPointBack, &m_background);
        parameters.SetPointer(VectorPointFore, &m_foreground);
        parameters.SetPointer(IterAnnotation, &m_band);
        parameters.SetPointer(IterForeBackMask, nullptr);
        for (const EParameterId id : {TexturedBackground, FillHoles, ComplicatedColor})
            parameters.SetBool(id, true);
        for (const EParameterId id : {BoundarySmoothing, Contract, Contrast, CleanupFillHoles, RemoveSpeckle})
            parameters.SetInt(id, 1);
    }

    CommandRun Run(CGenericCommand& command, const CBandedImage& picture) {
        Prepare(command);
        return RunCommand(command, picture, picture, m_selection);
    }

    std::vector<UINT> TakeEndings() {
        std::vector<UINT> endings;
        while (const std::optional<PostedMessage> posted = m_owner.Take()) {
            if (posted->message != WM_COMMANDPROGRESS)
                endings.push_back(posted->message);
        }
        return endings;
    }

    // A shortage that lasts also keeps the output from being restored.
    void ExpectRunFailsCleanlyAndTheNextWorks(CGenericCommand& command) {
        const CBandedImage picture = TwoHalves(1);
        const Bytes input = BytesOfImage(picture);
        const Bytes expected = BytesOfImage(Run(command, picture).output);
        const auto prepare = [&] {
            command.ReleaseCache();
            Run(command, TwoHalves(2)); // so that there is a cache to be left half replaced
            Prepare(command);
            command.InputImage() = command.OriginalImage() = picture;
            command.SetOwner(m_owner.Window());
        };
        const auto work = [&] {
            command.StartWorker();
            command.WaitForWorker();
        };
        const auto check = [&](bool struck) {
            const bool done = !struck;
            EXPECT_EQ(TakeEndings(), std::vector{done ? WM_COMMANDDONE : WM_COMMANDFAILED});
            EXPECT_EQ(command.LastResult(), done ? 0 : ToCode(ECoreError::OutOfMemory));
            if (done || command.OutputImage().IsValid()) {
                EXPECT_EQ(BytesOfImage(command.OutputImage()), done ? expected : input);
            }
            EXPECT_EQ(BytesOfImage(picture), input);
            EXPECT_EQ(BytesOfImage(Run(command, picture).output), expected);
        };
        FailEachDistinctAllocation({prepare, work, check});
    }

    CMessageSink m_owner;
    CBandedImage m_selection = NoiseImage(kWidth, kHeight, EPixelType::Grey8);
    CBandedImage m_band;
    MarkPointList m_background;
    MarkPointList m_foreground;
};

// Under Wine, where starting a thread is slow, the main window's tests do this.
#ifndef _WIN32
template <class Command>
class ToolOutOfMemory : public OutOfMemory {};

using Commands = testing::Types<CCmdMasking, CCmdFisher, CCmdCleanup, CCmdDefringe, CCmdDelMark>;
TYPED_TEST_SUITE(ToolOutOfMemory, Commands);

TYPED_TEST(ToolOutOfMemory, FailsTheRunWithOneMessageAndTheNextRunWorks) {
    TypeParam command;
    this->ExpectRunFailsCleanlyAndTheNextWorks(command);
}
#endif

TEST_F(OutOfMemory, LeavesTheFormerBrushWhenAnotherCannotBeBuilt) {
    CBrushHolder holder;
    holder.Rebuild(9);
    const Bytes larger = BytesOfImage(holder.m_brush->Mask());
    holder.Rebuild(6);
    const Bytes former = BytesOfImage(holder.m_brush->Mask());

    bool failed = false;
    const auto rebuild = [&] {
        holder.Rebuild(9);
        return CErrorRef();
    };
    const auto check = [&](bool) { EXPECT_EQ(BytesOfImage(holder.m_brush->Mask()), failed ? former : larger); };
    FailEachAllocation({[&] { holder.Rebuild(6); }, [&] { failed = CatchErrors(rebuild).Failed(); }, check});
}

} // namespace
