#include "core/ErrorResult.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/MemoryShortage.h"

using enum ECoreError;

namespace {

template <class Work>
ECoreError ThrownBy(Work work) {
    try {
        work();
    } catch (const CErrorResult& caught) {
        return caught.Code();
    }
    return None;
}

} // namespace

TEST(ErrorResult, ThrowsWhenItsLastHandleGoesUnread) {
    EXPECT_EQ(ThrownBy([] { CErrorRef unread(BadArgument); }), BadArgument);
    EXPECT_EQ(ThrownBy([] { CErrorRef success(None); }), None);
    EXPECT_EQ(ThrownBy([] {
                  const CErrorRef first(NoData);
                  EXPECT_EQ(ThrownBy([&] { CErrorRef second(first); }), None);
                  EXPECT_TRUE(first.Is(NoData));
              }),
              None);
}

TEST(ErrorResult, AssignmentMakesItUnreadAndReplacementDoesNot) {
    EXPECT_EQ(ThrownBy([] {
                  const CErrorRef read(OutOfMemory);
                  read.Code();
                  CErrorRef passedOn;
                  passedOn = read;
              }),
              OutOfMemory);
    EXPECT_EQ(ThrownBy([] {
                  CErrorRef unread(BadArgument);
                  CreateError(unread, None);
              }),
              None);
}

TEST(ErrorResult, StaysQuietWhileAnotherExceptionUnwinds) {
    EXPECT_THROW(
        {
            const CErrorRef unread(BadArgument);
            throw std::logic_error("first");
        },
        std::logic_error);
}

TEST(ErrorResult, CaughtFailuresBecomeHandlesAgain) {
    EXPECT_EQ(CatchErrors([]() -> CErrorRef { throw CErrorResult(Cancelled); }).Code(), Cancelled);
    EXPECT_EQ(CatchErrors([]() -> CErrorRef { throw std::bad_alloc(); }).Code(), OutOfMemory);
    EXPECT_EQ(ThrownBy([] { CErrorRef::FromCaught(CErrorResult(NoData)); }), NoData);
}

TEST(ErrorResult, HasAFallbackTextThatFitsAnyBuffer) {
    EXPECT_STREQ(CErrorResult(BadArgument).what(), "An undefined error has occured - 101");
    char buffer[7];
    EXPECT_EQ(LoadErrorText(BadArgument, buffer, sizeof buffer), 6);
    EXPECT_STREQ(buffer, "An und");
}

#ifndef _WIN32
TEST(ErrorResult, TakesTextsOnlyFromARegisteredModuleAndNeverAsAFormat) {
    char texts[] = "%s%n error %u";
    const auto module = reinterpret_cast<HMODULE>(texts);
    RegisterErrorModule("Editor.exe", module);
    EXPECT_EQ(FindErrorModule(), nullptr);
    RegisterErrorModule("my_COREERRORCODES.dll", module);
    EXPECT_STREQ(CErrorResult(NoData).what(), "%s%n error 110");
    UnregisterErrorModule(module);
}
#endif

TEST(ErrorResult, OneThatCannotBeAllocatedIsOutOfMemoryAndIsThrownUnlessRead) {
    const auto failWithoutMemory = [] {
        CErrorRef handle;
        const CMemoryShortage shortage;
        CreateError(handle, BadArgument);
        return handle;
    };
    EXPECT_EQ(failWithoutMemory().Code(), OutOfMemory);
    EXPECT_EQ(ThrownBy([&] { failWithoutMemory(); }), OutOfMemory);
    EXPECT_EQ(ThrownBy([&] { failWithoutMemory().Code(); }), None);
    EXPECT_EQ(ThrownBy([] {
                  const CMemoryShortage shortage;
                  const CErrorRef unread(BadArgument);
              }),
              OutOfMemory);
}
