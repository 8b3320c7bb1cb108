// bench [--megapixels N] [FILTER]: runs the cases whose names contain FILTER, at 6 and 24 megapixels or at N.
#include "bench/Bench.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "core/SharedTables.h"
#include "platform/Handles.h"

namespace {

constexpr int kRepeats = 5;

std::map<std::string, std::function<void(CBench&)>>& Cases() {
    static std::map<std::string, std::function<void(CBench&)>> cases;
    return cases;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Of all threads; it suffers less than the wall time when the machine is busy.
double CpuSeconds() {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto ticks = [](FILETIME time) { return uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime; };
    return static_cast<double>(ticks(kernel) + ticks(user)) * 1e-7;
}

double PeakBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PeakWorkingSetSize);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

int RunCaseHere(const std::string& name, int megapixels) try {
    const int height = static_cast<int>(std::lround(std::sqrt(megapixels * 1e6 / 1.5)));
    CBench bench(name, height * 3 / 2, height);
    StartImagingCore();
    Cases().at(name)(bench);
    return 0;
} catch (const std::exception& error) {
    std::printf("%s: %s\n", name.c_str(), error.what());
    return 1;
}

bool RunCaseInNewProcess(const std::string& name, int megapixels) {
    std::wstring program(UNICODE_STRING_MAX_CHARS, L'\0');
    GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    std::wstring arguments =
        L"bench --case \"" + std::wstring(name.begin(), name.end()) + L"\" " + std::to_wstring(megapixels);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    std::fflush(stdout);
    if (!CreateProcessW(program.c_str(), arguments.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &child))
        return false;
    const UniqueKernelHandle process(child.hProcess);
    const UniqueKernelHandle thread(child.hThread);
    WaitForSingleObject(process.Get(), INFINITE);
    DWORD exitCode = 0;
    return GetExitCodeProcess(process.Get(), &exitCode) && exitCode == 0;
}

int RunCases(const std::string& filter, const std::vector<int>& sizes) {
    std::printf("%-44s %4s %10s %10s %9s %8s %8s\n", "case", "MP", "median ms", "CPU ms", "ns/pixel", "peak MB",
                "B/pixel");
    int failures = 0;
    for (const auto& [name, run] : Cases()) {
        for (const int megapixels : sizes) {
            if (name.find(filter) != std::string::npos && !RunCaseInNewProcess(name, megapixels)) {
                std::printf("%-44s %4d failed\n", name.c_str(), megapixels);
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

CBench::CBench(std::string name, int width, int height) : m_name(std::move(name)), m_width(width), m_height(height) {}

void CBench::Measure(const std::function<void()>& work, const std::function<void()>& prepare) const {
    std::vector<double> wallTimes;
    std::vector<double> cpuTimes;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        if (prepare)
            prepare();
        const double cpuStart = CpuSeconds();
        const double wallStart = WallSeconds();
        work();
        wallTimes.push_back(WallSeconds() - wallStart);
        cpuTimes.push_back(CpuSeconds() - cpuStart);
    }
    const double pixels = static_cast<double>(m_width) * m_height;
    const double seconds = Median(wallTimes);
    std::printf("%-44s %4.0f %10.1f %10.0f %9.2f %8.0f %8.1f\n", m_name.c_str(), pixels / 1e6, seconds * 1e3,
                Median(cpuTimes) * 1e3, seconds * 1e9 / pixels, PeakBytes() / 1e6, PeakBytes() / pixels);
}

CBenchCase::CBenchCase(const char* name, std::function<void(CBench&)> run) {
    Cases().emplace(name, std::move(run));
}

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "--case")
        return RunCaseHere(arguments[1], std::atoi(arguments[2].c_str()));

    std::vector<int> sizes = {6, 24};
    if (arguments.size() >= 2 && arguments[0] == "--megapixels") {
        sizes = {std::max(1, std::atoi(arguments[1].c_str()))};
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    return RunCases(arguments.empty() ? "" : arguments[0], sizes);
}
