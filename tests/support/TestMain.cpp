// The main function of every test program.
#include <gtest/gtest.h>

#ifndef _WIN32
void ClearNativeRegistry();

namespace {

// As on Windows, each test starts with an empty registry.
class CEmptyRegistry : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ClearNativeRegistry(); }
};

} // namespace
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
#ifdef _WIN32
    void UsePrivateRegistry();
    UsePrivateRegistry();
#else
    testing::UnitTest::GetInstance()->listeners().Append(new CEmptyRegistry);
#endif
    return RUN_ALL_TESTS();
}
