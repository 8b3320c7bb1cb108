// A small filter host, for trying and testing the plug-in without an editor.
#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/FilterModule.h"
#include "host/ImageFiles.h"

namespace {

enum EExitCode { kSaved = 0, kFailed = 1, kBadUsage = 2, kCancelled = 3 };

constexpr const char* kUsage =
    "usage: veltrace_host PLUGIN.8bf IMAGE OUT.png [SELECTION]\n"
    "       veltrace_host PLUGIN.8bf --about\n"
    "IMAGE is a PNG, JPEG or TIFF file; SELECTION is a picture of its size that is white where it is selected.\n";

std::string Utf8(const std::wstring& text) {
    const auto length = static_cast<int>(text.size());
    std::string utf8(WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

// Runs a step on a file, and names both in the message of a failure.
template <class Step>
auto OnFile(const char* verb, const std::wstring& path, Step step) {
    try {
        return step();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("cannot ") + verb + " " + Utf8(path) + ": " + error.what());
    }
}

// Before the user's work begins, rather than after it.
void RequireWritable(const std::wstring& path) {
    const bool isNew = GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES;
    const UniqueKernelHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                              isNew ? FILE_FLAG_DELETE_ON_CLOSE : 0, nullptr));
    if (!file)
        throw std::runtime_error("the file cannot be created");
}

EExitCode ExitCodeOf(EFilterResult result) {
    if (result != EFilterResult::noErr && result != EFilterResult::userCanceledErr)
        throw std::runtime_error("the filter failed with code " + std::to_string(static_cast<int>(result)));
    return result == EFilterResult::noErr ? kSaved : kCancelled;
}

EExitCode Run(const std::vector<std::wstring>& arguments) {
    const bool about = arguments.size() == 2 && arguments[1] == L"--about";
    if (!about && arguments.size() != 3 && arguments.size() != 4) {
        std::fputs(kUsage, stderr);
        return kBadUsage;
    }
    CFilterModule filter = OnFile("load", arguments[0], [&] { return CFilterModule(arguments[0]); });
    if (about)
        return ExitCodeOf(filter.ShowAbout());

    const std::wstring& output = arguments[2];
    HostLayer layer = OnFile("read", arguments[1], [&] { return LoadLayer(arguments[1]); });
    if (arguments.size() == 4)
        OnFile("read", arguments[3], [&] { LoadSelection(arguments[3], layer); });
    OnFile("write", output, [&] { RequireWritable(output); });

    const EExitCode code = ExitCodeOf(filter.Run(layer));
    if (code == kSaved)
        OnFile("write", output, [&] { SaveLayer(layer, output); });
    return code;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    SetProcessDPIAware();
    try {
        return Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "veltrace_host: %s\n", error.what());
        return kFailed;
    }
}
