#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "core/memory/LockAccessorEx.h"
#include "core/memory/MemBlockKinds.h"
#include "core/memory/MemBlockManager.h"
#ifndef _WIN32
#include "FailingCalls.h"
#endif

using enum EMemBlockKind;

namespace {

constexpr EMemBlockKind kKinds[] = {MemGlobal, MemHeap, MemVirtual, MemTempFile};

// Fails a test that leaves a block behind.
class Memory : public testing::Test {
protected:
    ~Memory() override {
        EXPECT_EQ(m_manager.Statistics().bytes, m_before.bytes);
        EXPECT_EQ(m_manager.Statistics().blockCount, m_before.blockCount);
    }

    CMemBlockManager& m_manager = CMemBlockManager::Instance();
    MemoryStatistics m_before = m_manager.Statistics();
};

BinHandle FilledBin(uint64_t size, EMemBlockKind kind) {
    BinHandle bin = CreateBin(size, false, kind);
    std::fill_n(CLockAccessorEx(bin.Get()).Pointer(), size, 7);
    return bin;
}

std::vector<uint8_t> Contents(const BinHandle& bin) {
    const CLockAccessorEx lock(bin.Get());
    return {lock.Pointer(), lock.Pointer() + lock.Length()};
}

std::vector<uint8_t> SevensThenZeros(size_t sevens, size_t zeros = 0) {
    std::vector<uint8_t> bytes(sevens + zeros, 0);
    std::fill_n(bytes.begin(), sevens, 7);
    return bytes;
}

CComRef<IWinHandleAccessor> HandleAccessor(const BinHandle& bin) {
    CComRef<IWinHandleAccessor> accessor;
    EXPECT_EQ(bin->QueryInterface(IID_IWinHandleAccessor, accessor.PutVoid()), S_OK);
    return accessor;
}

} // namespace

TEST_F(Memory, EveryKindKeepsItsBytesThroughShrinkingAndGrowing) {
    for (const EMemBlockKind kind : kKinds) {
        SCOPED_TRACE(int(kind));
        const BinHandle bin = FilledBin(100'000, kind);
        EXPECT_EQ(bin->Lock(), bin->Lock());
        ASSERT_TRUE(bin->Resize(70'000, true));
        EXPECT_EQ(bin->GetLockCount(), 0);
        ASSERT_TRUE(bin->Resize(300'000, true));
        EXPECT_FALSE(bin->Resize(uint64_t{1} << 63, true));
        EXPECT_EQ(Contents(bin), SevensThenZeros(70'000, 230'000));
        EXPECT_EQ(m_manager.Statistics().bytes, m_before.bytes + 300'000);
    }
}

TEST_F(Memory, OnlyLargeDefaultRequestsGoToAFile) {
    constexpr uint64_t kLarge = CMemBlockManager::kTempFileThreshold;
    EXPECT_EQ(BinAlloc(0, kLarge)->GetKind(), MemTempFile);
    EXPECT_EQ(BinAlloc(0, kLarge - 1)->GetKind(), MemVirtual);
    EXPECT_EQ(CreateBin(kLarge, false, MemVirtual)->GetKind(), MemVirtual);
}

TEST_F(Memory, RefusesWhatCannotBeAllocated) {
    EXPECT_EQ(m_manager.Alloc(16, false, MemExternal), nullptr);
    EXPECT_EQ(m_manager.Alloc(16, false, EMemBlockKind(5)), nullptr);
    constexpr uint64_t kTooLarge = sizeof(void*) == 4 ? (uint64_t{1} << 32) + 16 : UINT64_MAX - 16;
    for (const EMemBlockKind kind : kKinds)
        EXPECT_THROW(CreateBin(kTooLarge, false, kind), CErrorResult);
    EXPECT_FALSE(BinAlloc(GMEM_ZEROINIT, kTooLarge));
    EXPECT_EQ(LockBin(CreateBin(0, false, MemHeap)), nullptr);
}

TEST_F(Memory, AnExternalBlockLendsItsOwnersBytes) {
    uint8_t bytes[8] = {};
    CExternalMemBlock block(bytes, sizeof bytes);
    EXPECT_EQ(block.LockData(3), bytes + 3);
    EXPECT_FALSE(m_manager.Resize(&block, 16, false));
    EXPECT_FALSE(block.UnlockData());
}

TEST_F(Memory, MovesToAnotherKindUnlessLocked) {
    const BinHandle bin = FilledBin(5000, MemHeap);
    {
        const CLockAccessorEx lock(bin.Get(), 100);
        EXPECT_EQ(lock.Length(), 4900u);
        EXPECT_EQ(bin->SetKind(MemTempFile), MemHeap);
    }
    EXPECT_EQ(bin->SetKind(MemExternal), MemDefault);
    EXPECT_EQ(bin->SetKind(MemTempFile), MemTempFile);
    EXPECT_EQ(Contents(bin), SevensThenZeros(5000));
}

TEST_F(Memory, RelockingKeepsABufferThatNobodyElseHolds) {
    IBinAccessor* buffer = FilledBin(10, MemHeap).Detach();
    CLockAccessorEx lock(buffer);
    buffer->Release();
    lock.Lock(buffer, 9);
    EXPECT_EQ(*lock.Pointer(), 7);
    EXPECT_EQ(buffer->GetLockCount(), 1);
}

TEST_F(Memory, EveryKindTravelsThroughGlobalMemory) {
    for (const EMemBlockKind kind : kKinds) {
        SCOPED_TRACE(int(kind));
        const BinHandle source = FilledBin(4096, kind);
        HGLOBAL handle = HandleAccessor(source)->DetachToHGlobal();
        EXPECT_THROW(source->Lock(), CErrorResult);

        const auto copy = BinHandle::Adopt(GetBinCreator().CreateFromHGlobal(handle, kind, false));
        const auto owner = BinHandle::Adopt(GetBinCreator().CreateFromHGlobal(handle, kind, true));
        EXPECT_EQ(handle, nullptr);
        EXPECT_THROW(HandleAccessor(owner)->AttachHGlobal(handle, kind), CBadHandleError);
        EXPECT_EQ(GlobalSize(UniqueGlobal(HandleAccessor(owner)->CopyToHGlobal()).Get()), 4096u);
        EXPECT_EQ(Contents(copy), SevensThenZeros(4096));
        EXPECT_EQ(Contents(owner), SevensThenZeros(4096));
    }
}

TEST_F(Memory, AnAdoptedHandleBringsItsOwnersLocks) {
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 64);
    GlobalLock(handle);
    GlobalLock(handle);
    CMemBlock* block = m_manager.AdoptHGlobal(handle, MemGlobal);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(block->GetLockCount(), 2);
    ASSERT_TRUE(m_manager.Resize(block, 128, true));
    EXPECT_EQ(block->GetLockCount(), 0);
    EXPECT_EQ(m_manager.Statistics().bytes, m_before.bytes + 128);
    EXPECT_TRUE(m_manager.Free(block));
}

TEST_F(Memory, CountsMoreThanTwoGigabytes) {
    constexpr uint64_t kGigabyte = 1 << 30;
    const BinHandle files[] = {BinAlloc(0, kGigabyte), BinAlloc(0, kGigabyte), BinAlloc(0, kGigabyte)};
    EXPECT_GE(m_manager.Statistics().peakBytes, 3 * kGigabyte);
}

TEST_F(Memory, ServesTwoThreadsAtOnce) {
    const auto churn = [] {
        for (int i = 0; i < 20'000; ++i)
            CreateBin(16, false, MemHeap);
    };
    std::thread other(churn);
    churn();
    other.join();
}

#ifdef _WIN32
TEST_F(Memory, ATemporaryFileIsMarkedForDeletionWhileItIsInUse) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    const std::wstring pattern = std::wstring(folder) + L"~QM*";
    WIN32_FIND_DATAW found;
    {
        const BinHandle bin = FilledBin(100, MemTempFile);
        EXPECT_TRUE(UniqueFind(FindFirstFileW(pattern.c_str(), &found)));
    }
    EXPECT_FALSE(UniqueFind(FindFirstFileW(pattern.c_str(), &found))); // though nobody calls DeleteFile
}

TEST_F(Memory, ATemporaryFileGoesWithAProcessThatDies) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    const std::wstring pattern = std::wstring(folder) + L"~QM*";
    const auto anyFileLeft = [&pattern] {
        WIN32_FIND_DATAW found;
        return static_cast<bool>(UniqueFind(FindFirstFileW(pattern.c_str(), &found)));
    };
    EXPECT_EXIT(
        {
            const BinHandle bin = FilledBin(100, MemTempFile);
            if (anyFileLeft())
                TerminateProcess(GetCurrentProcess(), 3); // with the block still in use
        },
        testing::ExitedWithCode(3), "");
    // The system closes a dead process's handles on its own time.
    const ULONGLONG deadline = GetTickCount64() + 30'000;
    while (anyFileLeft() && GetTickCount64() < deadline)
        Sleep(10);
    EXPECT_FALSE(anyFileLeft());
}
#else
TEST_F(Memory, AFailingFileLosesNothing) {
    for (const char* call : {"GetTempFileNameW", "CreateFileW", "CreateFileMappingW", "MapViewOfFile"}) {
        FailNextCall(call);
        EXPECT_EQ(m_manager.Alloc(100, true, MemTempFile), nullptr) << call;
    }
    const BinHandle bin = FilledBin(100, MemTempFile);
    for (const char* call : {"CreateFileMappingW", "MapViewOfFile"}) {
        FailNextCall(call);
        EXPECT_FALSE(bin->Resize(200'000, true)) << call;
        EXPECT_EQ(Contents(bin), SevensThenZeros(100)) << call;
    }
    FailNextCall("MapViewOfFile");
    EXPECT_THROW(HandleAccessor(bin)->DetachToHGlobal(), CErrorResult);
    EXPECT_EQ(Contents(bin), SevensThenZeros(100));
}
#endif
