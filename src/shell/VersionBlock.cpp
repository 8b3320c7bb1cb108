#include "shell/VersionBlock.h"

#include <algorithm>

CVersionBlock::CVersionBlock(const std::wstring& path) : m_bytes(GetFileVersionInfoSizeW(path.c_str(), nullptr)) {
    if (Exists() && !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(m_bytes.size()), m_bytes.data()))
        m_bytes.clear();
}

template <class Element>
std::optional<std::span<const Element>> CVersionBlock::Query(const std::wstring& path, size_t bytesPerLength) const {
    void* value = nullptr;
    UINT length = 0;
    if (!Exists() || !VerQueryValueW(m_bytes.data(), path.c_str(), &value, &length))
        return std::nullopt;
    const auto offset = static_cast<size_t>(static_cast<const uint8_t*>(value) - m_bytes.data());
    const size_t bytes = offset < m_bytes.size() ? std::min(length * bytesPerLength, m_bytes.size() - offset) : 0;
    return std::span(static_cast<const Element*>(value), bytes / sizeof(Element));
}

std::vector<CVersionBlock::Translation> CVersionBlock::Translations() const {
    const auto entries = Query<Translation>(L"\\VarFileInfo\\Translation", 1).value_or(std::span<const Translation>());
    return {entries.begin(), entries.end()};
}

std::optional<std::wstring> CVersionBlock::Text(Translation translation, const std::wstring& key) const {
    wchar_t table[32];
    wsprintfW(table, L"\\StringFileInfo\\%04x%04x\\", translation.language, translation.codePage);
    const auto text = Query<wchar_t>(table + key, sizeof(wchar_t));
    if (!text)
        return std::nullopt;
    return std::wstring(text->begin(), std::ranges::find(*text, L'\0'));
}
