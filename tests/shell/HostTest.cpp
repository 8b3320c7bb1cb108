// Our own host: its picture files and its command line.
#include <gmock/gmock.h>

#include <string>

#include "host/ImageFiles.h"
#include "platform/Handles.h"

namespace {

const std::wstring kFolder = L"" VELTRACE_BINARY_DIR "/tests/shell/";

std::vector<int> FirstPixel(const HostLayer& layer) {
    const auto* words = reinterpret_cast<const uint16_t*>(layer.pixels.data());
    return layer.Is16Bit() ? std::vector<int>(words, words + 4) : std::vector<int>(&layer.pixels[0], &layer.pixels[4]);
}

// The exit code, and what the host has written to its error stream.
std::pair<DWORD, std::string> RunHost(const std::wstring& arguments) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    UniqueKernelHandle reader;
    UniqueKernelHandle writer;
    CreatePipe(reader.Put(), writer.Put(), &inherited, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = writer.Get();
    PROCESS_INFORMATION started{};
    std::wstring line = L"host " + arguments;
    EXPECT_TRUE(CreateProcessW(L"" VELTRACE_BINARY_DIR "/bin/veltrace_host.exe", line.data(), nullptr, nullptr, TRUE, 0,
                               nullptr, kFolder.c_str(), &startup, &started));
    const UniqueKernelHandle process(started.hProcess);
    const UniqueKernelHandle thread(started.hThread);
    writer.Reset();

    std::string errors;
    char letter;
    for (DWORD count = 0; ReadFile(reader.Get(), &letter, 1, &count, nullptr) && count == 1;)
        errors += letter;
    DWORD code = 0;
    WaitForSingleObject(process.Get(), INFINITE);
    GetExitCodeProcess(process.Get(), &code);
    return {code, errors};
}

} // namespace

TEST(Host, OpensEachKindOfFileAtItsDepthAndSavesIt) {
    const std::pair<const wchar_t*, std::vector<int>> cases[] = {
        {L"8.png", {255, 128, 64, 191}},          {L"8.tif", {255, 128, 64, 191}},
        {L"8.jpg", {255, 128, 64, 255}},          {L"16.png", {32768, 16385, 8200, 24576}},
        {L"16.tif", {32768, 16385, 8200, 32768}},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(std::wstring(name));
        const HostLayer layer = LoadLayer(kFolder + name);
        for (size_t plane = 0; plane < 4; ++plane)
            EXPECT_NEAR(FirstPixel(layer)[plane], expected[plane], 1);
        SaveLayer(layer, kFolder + L"saved.png");
        EXPECT_EQ(LoadLayer(kFolder + L"saved.png").pixels, layer.pixels);
    }
}

TEST(Host, SaysWhichFileItCannotUse) {
    const std::wstring plugin = L"\"" VELTRACE_DIST_DIR "/veltrace.8bf\" ";
    const std::pair<std::wstring, const char*> cases[] = {
        {L"8.png 8.png out.png", "cannot load 8.png"},
        {plugin + L"missing.png out.png", "cannot read missing.png: there is no such file"},
        {plugin + plugin + L"out.png", "it is no PNG, JPEG or TIFF picture"},
        {plugin + L"8.png nowhere/out.png", "cannot write nowhere/out.png"},
        {plugin + L"\"" VELTRACE_SOURCE_DIR "/tests/photos/coffee.png\" out.png 8.png", "it is not the picture's size"},
        {plugin, "usage:"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto [code, errors] = RunHost(arguments);
        EXPECT_NE(code, 0u);
        EXPECT_THAT(errors, testing::HasSubstr(message));
    }
}
