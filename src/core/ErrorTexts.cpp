// The texts of error codes. They never come from the host's executable, and never serve as a printf format.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "core/ErrorResult.h"

namespace {

constexpr UINT kUnknownErrorStringId = 65535;
constexpr std::string_view kUnknownErrorText = "An undefined error has occured - %u";
constexpr std::string_view kErrorModuleName = "CoreErrorCodes";

struct ModuleRecord {
    std::string name;
    HMODULE module;
};

struct ModuleRegistry {
    std::mutex lock;
    std::vector<ModuleRecord> records;
};

ModuleRegistry& Registry() {
    static ModuleRegistry registry;
    return registry;
}

bool HoldsErrorTexts(const ModuleRecord& record) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return !std::ranges::search(record.name, kErrorModuleName, {}, lower, lower).empty();
}

std::string ModuleString(HMODULE module, UINT id) {
    char text[512];
    return {text, static_cast<size_t>(module ? LoadStringA(module, id, text, sizeof text) : 0)};
}

std::string TextOfCode(uint32_t code) {
    HMODULE module = FindErrorModule();
    if (code < kUnknownErrorStringId) {
        if (std::string text = ModuleString(module, code); !text.empty())
            return text;
    }
    std::string text = ModuleString(module, kUnknownErrorStringId);
    if (text.empty())
        text = kUnknownErrorText;
    if (const size_t at = std::min(text.find("%u"), text.find("%d")); at != std::string::npos)
        text.replace(at, 2, std::to_string(code));
    return text;
}

} // namespace

void RegisterErrorModule(std::string_view name, HMODULE module) {
    const std::lock_guard guard(Registry().lock);
    Registry().records.push_back({std::string(name), module});
}

void UnregisterErrorModule(HMODULE module) {
    const std::lock_guard guard(Registry().lock);
    std::erase_if(Registry().records, [&](const ModuleRecord& record) { return record.module == module; });
}

HMODULE FindErrorModule() {
    const std::lock_guard guard(Registry().lock);
    const auto found = std::ranges::find_if(Registry().records, HoldsErrorTexts);
    return found == Registry().records.end() ? nullptr : found->module;
}

int LoadErrorText(ECoreError code, char* buffer, int size) {
    if (size < 1)
        return 0;
    const size_t length = TextOfCode(static_cast<uint32_t>(code)).copy(buffer, size - 1);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
