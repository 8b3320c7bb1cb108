#include "core/rowops/RowOp.h"

#include <gtest/gtest.h>

#include "core/rowops/RowOpDefRowFill.h"
#include "core/rowops/RowOpRunner.h"
#include "support/TestRow.h"

namespace {

using enum EPixelType;
using enum EKernelMode;

template <int Level>
void WriteLevel(const CRowOpDef& /*definition*/, const RowDesc& row) {
    row.dst.row[0] = Level;
}

// Has a kernel for the given same-type pairs, which notes the row that it is handed.
class CProbe : public CRowOpDef {
public:
    explicit CProbe(std::vector<EPixelType> types, ERowOpKind kind = ERowOpKind::RowBlend)
        : CRowOpDef(kind), m_types(std::move(types)) {}

    std::unique_ptr<CRowOpDef> Clone() const override { return CopyOf(*this); }
    RowKernel FindKernel(EPixelType dstType, EPixelType srcType, EKernelMode /*mode*/) const override {
        return dstType == srcType && std::ranges::count(m_types, dstType) ? Note : nullptr;
    }

    std::shared_ptr<std::vector<RowDesc>> m_seen = std::make_shared<std::vector<RowDesc>>();

private:
    static void Note(const CRowOpDef& definition, const RowDesc& row) {
        static_cast<const CProbe&>(definition).m_seen->push_back(row);
    }

    std::vector<EPixelType> m_types;
};

RowDesc Pair(EPixelType dstType, EPixelType srcType) {
    return {.dst = {.type = dstType}, .src = {.type = srcType}};
}

TEST(RowKernelLookup, TakesTheLastEntryOfTheWantedKind) {
    const RowKernelEntry registry[] = {
        {Bgr8, Grey8, WriteLevel<1>},
        {Bgr8, Grey8, WriteLevel<2>},
        {Bgr8, Grey8, WriteLevel<3>, EKernelKind::Fast},
        {Grey8, Bgr8, WriteLevel<4>},
    };
    EXPECT_EQ(FindRowKernel(registry, Bgr8, Grey8, KernelPlain), &WriteLevel<2>);
    EXPECT_EQ(FindRowKernel(registry, Bgr8, Grey8, KernelFast), &WriteLevel<3>);
    EXPECT_EQ(FindRowKernel(registry, Bgr8, Grey8, KernelAuto), sizeof(void*) == 4 ? &WriteLevel<3> : &WriteLevel<2>);
    EXPECT_EQ(FindRowKernel(registry, Grey8, Bgr8, KernelAuto), &WriteLevel<4>);
    EXPECT_EQ(FindRowKernel(registry, Grey8, Bgr8, KernelFast), &NoOpRowKernel);
    EXPECT_EQ(FindRowKernel(registry, Bgr8, Grey8, static_cast<EKernelMode>(3)), &NoOpRowKernel);
    EXPECT_EQ(FindRowKernel({}, Bgr8, Grey8, KernelPlain), &NoOpRowKernel);
}

TEST(RowOp, ChoosesTheIntermediateType) {
    const std::vector<EPixelType> all{Bgr8, Bgra8, Bgr16, Bgra16};
    const struct {
        std::vector<EPixelType> served;
        EPixelType dst, src, intermediate;
    } kCases[] = {
        {all, Bgr8, Bgr8, NoType},
        {all, Indexed1, Grey16, Bgr8},
        {all, Bgr8, GreyAlpha8, Bgra8},
        {all, Grey16, Grey8, Bgr16},
        {all, GreyAlpha16, Grey8, Bgra16},
        {{Bgra16, Bgr8}, Grey16, Grey8, Bgra16},
        {{Bgr8, Bgra8}, Grey16, Grey8, Bgr8},
        {{Bgra8}, Grey16, Grey8, Bgra8},
    };
    for (const auto& [served, dst, src, intermediate] : kCases) {
        const CProbe probe(served);
        const CRowOp op(probe, Pair(dst, src), KernelAuto);
        EXPECT_TRUE(op.IsBound());
        EXPECT_EQ(op.IntermediateType(), intermediate) << CPixelType(dst).Name() << " " << CPixelType(src).Name();
    }
}

TEST(RowOp, StaysUnboundWithoutAKernelUnlessItsKindAllowsThat) {
    const CProbe deepOnly({Bgr16, Bgra16});
    CRowOp op(deepOnly, Pair(Bgr8, Bgr16), KernelAuto);
    EXPECT_FALSE(op.IsBound());
    EXPECT_FALSE(op.RunRow(Pair(Bgr8, Bgr16)));

    const CProbe generic({}, ERowOpKind::Generic);
    EXPECT_TRUE(CRowOp(generic, Pair(Bgr8, Bgr16), KernelAuto).IsBound());
}

TEST(RowOp, HandsTheKernelConvertedRowsAtTheRealPositionsAndReusesThem) {
    const CProbe probe({Bgra8});
    const CTestRow destination(Indexed4, {3, 9, 12}, 5);
    const CTestRow source(GreyAlpha8, {1, 2, 3, 4, 5, 6}, 7);
    RowDesc row{destination.Side(), source.Side()};
    row.dst.y = 11;
    CRowOp op(probe, row, KernelAuto);
    ASSERT_TRUE(op.RunRow(row));
    ASSERT_TRUE(op.RunRow(row));

    const RowDesc& seen = probe.m_seen->front();
    EXPECT_EQ(std::tuple(seen.dst.type, seen.dst.x, seen.dst.y, seen.src.x), std::tuple(Bgra8, 5, 11, 7));
    EXPECT_TRUE(seen.dst.palette.empty());
    EXPECT_EQ(Samples(seen.src.row, seen.src.row + 4), (Samples{1, 1, 1, 2}));
    EXPECT_EQ(seen.dst.row, probe.m_seen->back().dst.row);
    EXPECT_EQ(destination.AllSamples(), (Samples{3, 9, 12}));
}

TEST(RowOp, OwnsAKernelDefinitionMadeForIt) {
    struct CDelegating : CProbe {
        using CProbe::CProbe;
        void Bind(CRowOp& op, const RowDesc& row, EKernelMode mode) const override {
            op.SetKernel(Clone(), FindKernel(row.dst.type, row.src.type, mode));
        }
    };
    const CDelegating probe({Bgra8});
    CRowOp op(probe, Pair(Grey8, Grey8), KernelAuto); // two failed tries come first
    EXPECT_EQ(probe.m_seen.use_count(), 2);
    op.Reset();
    EXPECT_EQ(probe.m_seen.use_count(), 1);
    EXPECT_FALSE(op.IsBound());
}

TEST(RowOpRunner, RunsItsOwnCopyOfTheDefinition) {
    RowOpRunner runner;
    CRowOpDefRowFill fill(0x00030201);
    ASSERT_TRUE(runner.InitForTypes(fill, Bgr8, NoType));
    fill.m_color = 0;

    std::vector<uint8_t> row(7, 9);
    EXPECT_TRUE(runner.Run(2, row.data(), nullptr));
    EXPECT_EQ(row, (std::vector<uint8_t>{3, 2, 1, 3, 2, 1, 9}));
    runner.Release();
    EXPECT_FALSE(runner.Run(2, row.data(), nullptr));
}

TEST(ByteBuffer, GrowsOnlyWhenItMustAndIsEmptyAfterAFailure) {
    CByteBuffer buffer;
    ASSERT_EQ(buffer.Reserve(10), ECoreError::None);
    EXPECT_EQ(buffer.Reserve(4), ECoreError::None);
    EXPECT_EQ(buffer.Size(), 10);

    EXPECT_EQ(buffer.Allocate(-1), ECoreError::OutOfMemory);
    EXPECT_EQ(buffer.Size(), 0);
    EXPECT_EQ(buffer.Allocate(0), ECoreError::None);
    EXPECT_EQ(buffer.Bytes(), nullptr);
}

} // namespace
