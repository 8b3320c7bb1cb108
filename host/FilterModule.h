// A filter plug-in, loaded and called the way an editor does it.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "host/HostLayer.h"
#include "platform/Handles.h"

// A module's property list: each property's data, padding included, by its four-character key.
// The module may be loaded as a data file. Empty when it has no such list.
std::map<std::string, std::string> ReadPropertyList(HMODULE module);

class CFilterModule {
public:
    // Throws std::runtime_error for a file that is no 64-bit filter.
    explicit CFilterModule(const std::wstring& path);

    HMODULE Handle() const { return m_module.Get(); }

    // `preset` is what the result word holds before the call.
    EFilterResult Call(EFilterSelector selector, FilterRecord* record, EFilterResult preset = EFilterResult::noErr);
    EFilterResult ShowAbout();
    // Runs the selectors in order, up to the first that does not answer noErr.
    EFilterResult Run(CHostExchange& exchange);
    // The same, and the layer takes the output after noErr.
    EFilterResult Run(HostLayer& layer);

private:
    UniqueModule m_module;
    FilterEntryPoint m_entryPoint = nullptr;
    intptr_t m_data = 0;
};
