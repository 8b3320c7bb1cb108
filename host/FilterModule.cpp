#include "host/FilterModule.h"

#include <cstring>
#include <stdexcept>
#include <string_view>

using enum EFilterResult;
using enum EFilterSelector;

namespace {

std::string_view FirstPropertyList(HMODULE module) {
    HRSRC found = nullptr;
    const auto takeFirst = [](HMODULE in, LPCWSTR type, LPWSTR name, LONG_PTR result) WINAPI {
        *reinterpret_cast<HRSRC*>(result) = FindResourceW(in, name, type);
        return BOOL{FALSE};
    };
    EnumResourceNamesW(module, L"PIPL", takeFirst, reinterpret_cast<LONG_PTR>(&found));
    if (!found)
        return {};
    return {static_cast<const char*>(LockResource(LoadResource(module, found))), SizeofResource(module, found)};
}

} // namespace

std::map<std::string, std::string> ReadPropertyList(HMODULE module) {
    constexpr size_t kListHeaderBytes = 10;
    struct {
        char vendor[4], key[4]; // back to front
        uint32_t id, length;
    } header{};

    std::map<std::string, std::string> properties;
    const std::string_view list = FirstPropertyList(module);
    for (size_t at = kListHeaderBytes; at + sizeof header <= list.size(); at += sizeof header + header.length) {
        std::memcpy(&header, &list[at], sizeof header);
        const std::string key(std::rbegin(header.key), std::rend(header.key));
        properties[key] = list.substr(at + sizeof header, header.length);
    }
    return properties;
}

CFilterModule::CFilterModule(const std::wstring& path) : m_module(LoadLibraryW(path.c_str())) {
    if (!m_module)
        throw std::runtime_error("it is missing, or no module that this host can load");
    auto properties = ReadPropertyList(m_module.Get());
    const std::string& entryName = properties[sizeof(void*) == 8 ? "8664" : "wx86"];
    void* entry = reinterpret_cast<void*>(GetProcAddress(m_module.Get(), entryName.c_str()));
    if (properties["kind"] != "MFB8" || !entry)
        throw std::runtime_error("its property list names no filter");
    m_entryPoint = reinterpret_cast<FilterEntryPoint>(entry);
}

EFilterResult CFilterModule::Call(EFilterSelector selector, FilterRecord* record, EFilterResult preset) {
    auto result = static_cast<int16_t>(preset);
    m_entryPoint(static_cast<int16_t>(selector), record, &m_data, &result);
    return static_cast<EFilterResult>(result);
}

EFilterResult CFilterModule::ShowAbout() {
    void* aboutRecord[8] = {}; // much shorter than a filter record
    return Call(filterSelectorAbout, reinterpret_cast<FilterRecord*>(aboutRecord));
}

EFilterResult CFilterModule::Run(CHostExchange& exchange) {
    for (const EFilterSelector selector : {filterSelectorParameters, filterSelectorPrepare, filterSelectorStart}) {
        if (const EFilterResult result = Call(selector, &exchange.Record()); result != noErr)
            return result;
    }
    while (exchange.IsFilterAsking()) {
        exchange.Deliver();
        if (const EFilterResult result = Call(filterSelectorContinue, &exchange.Record()); result != noErr)
            return result;
    }
    return Call(filterSelectorFinish, &exchange.Record());
}

EFilterResult CFilterModule::Run(HostLayer& layer) {
    CHostExchange exchange(layer);
    const EFilterResult result = Run(exchange);
    if (result == noErr)
        layer.pixels = exchange.Output();
    return result;
}
