// The plug-in stays in its editor for days: an invocation must give back all that it took.
#include <filesystem>

#include "e2e/PluginTest.h"
#include "e2e/ProcessCounters.h"
#include "support/WindowTest.h"

namespace {

struct Counter {
    const char* name;
    int64_t (*count)();
    // What may be gained once and for all: caches fill, and a lock gets its event when it is first contended.
    int64_t slack = 0;
};

constexpr Counter kCounters[] = {
    {"threads", CountThreads},
    {"kernel handles", CountKernelHandles, 8},
    {"GDI objects", [] { return int64_t{CountGdiObjects()}; }, 8},
    {"user objects", CountUserObjects},
    {"heap bytes", CountHeapBytes, 16 << 10},
    {"committed bytes", CountCommittedBytes, 2 << 20},
    {"temporary files", CountTemporaryFiles},
};

using Levels = std::array<int64_t, std::size(kCounters)>;

Levels Measure() {
    Levels levels = {};
    std::ranges::transform(kCounters, levels.begin(), [](const Counter& counter) { return counter.count(); });
    return levels;
}

class Leaks : public PluginTest {
protected:
    // Other test programs use the common temporary folder meanwhile.
    Leaks() {
        std::filesystem::create_directory(m_commonFolder / "leaks");
        SetEnvironmentVariableW(L"TMP", (m_commonFolder / "leaks").c_str());
    }
    ~Leaks() override { SetEnvironmentVariableW(L"TMP", m_commonFolder.c_str()); }

    // The invocations take turns with the tools and dialogs, and with OK and Cancel.
    static constexpr int kKindsOfWork = 5;

    void Invoke(int number) {
        CUser user(m_editor, number % 3 == 0 ? WithSoftSelection(m_scene) : m_scene);
        CutOut(user, number % 2 == 0 ? IDC_TOOL_MAGIC_WAND : IDC_TOOL_MAGIC_FILL);
        switch (number % kKindsOfWork) {
            case 0: Use(user, IDC_TOOL_REFINE_MASK); break;
            case 1: Use(user, IDC_DELETE_MARKS); break;
            case 2:
                user.Press(IDC_TOOL_ERASER);
                Draw(user, {kOnDisc});
                Use(user, IDC_HISTORY_BACK);
                break;
            case 3:
                user.Press(IDC_TOOL_DEFRINGE);
                user.Stroke({kOnDisc, kOnGround});
                break;
            default:
                user.Press(IDC_PREFERENCES);
                user.Answer(IDOK);
                user.Press(IDC_START_OVER);
                user.Answer(IDOK);
        }
        if (number % 4 != 3)
            user.Ok();
    }

private:
    const std::filesystem::path m_commonFolder = std::filesystem::temp_directory_path();
};

TEST_F(Leaks, FiftyInvocationsLeaveEverythingLevel) {
    for (int number = 0; number < kKindsOfWork; ++number)
        Invoke(number);
    const Levels before = Measure();
    for (int number = 0; number < 50; ++number) {
        Invoke(number);
    }
    const Levels after = Measure();
    for (size_t i = 0; i < std::size(kCounters); ++i)
        EXPECT_LE(after[i] - before[i], kCounters[i].slack) << kCounters[i].name;
}

TEST_F(Leaks, WouldShowOnEveryCounter) {
    constexpr size_t kBytes = 8 << 20;
    const Levels before = Measure();

    const UniqueKernelHandle finish(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::thread thread([&] { WaitForSingleObject(finish.Get(), INFINITE); });
    std::array<std::pair<UniqueKernelHandle, UniquePen>, 10> handles;
    for (auto& [event, pen] : handles) {
        event.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        pen.Reset(CreatePen(PS_SOLID, 1, 0));
    }
    const UniqueIcon icon(CopyIcon(LoadIconW(nullptr, IDI_APPLICATION)));
    const std::vector<std::string> memory(kBytes / 1024, std::string(1024, ' '));
    const UniqueKernelHandle file(CreateFileW((std::filesystem::temp_directory_path() / "planted").c_str(),
                                              GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE,
                                              nullptr));

    const Levels after = Measure();
    for (size_t i = 0; i < std::size(kCounters); ++i)
        EXPECT_GT(after[i] - before[i], kCounters[i].slack) << kCounters[i].name;
    SetEvent(finish.Get());
    thread.join();
}

} // namespace
