// The main function of every test program.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
#ifdef _WIN32
    void UsePrivateRegistry();
    UsePrivateRegistry();
#endif
    return RUN_ALL_TESTS();
}
