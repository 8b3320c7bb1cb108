// The version resource of a file, read without running any of its code.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CVersionBlock {
public:
    struct Translation {
        LANGID language;
        WORD codePage;
    };

    explicit CVersionBlock(const std::wstring& path);

    bool Exists() const { return !m_bytes.empty(); }
    std::vector<Translation> Translations() const;
    std::optional<std::wstring> Text(Translation translation, const std::wstring& key) const;

private:
    // Cut to the block, whatever length a damaged one states. Nothing when the value is missing.
    template <class Element>
    std::optional<std::span<const Element>> Query(const std::wstring& path, size_t bytesPerLength) const;

    std::vector<uint8_t> m_bytes;
};
