#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/Handles.h"

namespace {

// Each test starts with an empty HKEY_CURRENT_USER of its own, which a loaded module sees too.
class CPrivateRegistry : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
        UniqueKey key;
        ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, m_path.c_str(), key.Put()), ERROR_SUCCESS);
        ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, key.Get()), ERROR_SUCCESS);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
    }

    std::wstring m_path = L"Software\\Veltrace tests\\" + std::to_wstring(GetCurrentProcessId());
};

} // namespace

void UsePrivateRegistry() {
    testing::UnitTest::GetInstance()->listeners().Append(new CPrivateRegistry);
}
