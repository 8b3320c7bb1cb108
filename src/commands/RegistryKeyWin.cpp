#include "commands/RegistryKey.h"

#include "platform/Handles.h"

namespace {

// The names of keys and values are plain ASCII.
std::wstring Widen(const std::string& name) {
    return {name.begin(), name.end()};
}

class CWindowsRegistryKey final : public CRegistryKey {
public:
    bool Open(const std::wstring& path) {
        return RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, m_key.Put()) == ERROR_SUCCESS;
    }

    bool Create(const std::wstring& path) {
        return RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                               KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY, nullptr, m_key.Put(),
                               nullptr) == ERROR_SUCCESS;
    }

    std::optional<size_t> Read(const std::string& name, std::span<std::byte> buffer) const override {
        auto size = static_cast<DWORD>(buffer.size());
        if (RegQueryValueExW(m_key.Get(), Widen(name).c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()),
                             &size) != ERROR_SUCCESS)
            return std::nullopt;
        return size;
    }

    bool WriteDword(const std::string& name, uint32_t value) override {
        return RegSetValueExW(m_key.Get(), Widen(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                              sizeof value) == ERROR_SUCCESS;
    }

private:
    UniqueKey m_key;
};

} // namespace

std::unique_ptr<CRegistryKey> CRegistryKey::OpenForReading(const std::string& path) {
    auto key = std::make_unique<CWindowsRegistryKey>();
    return key->Open(Widen(path)) ? std::move(key) : nullptr;
}

std::unique_ptr<CRegistryKey> CRegistryKey::CreateForWriting(const std::string& path) {
    auto key = std::make_unique<CWindowsRegistryKey>();
    return key->Create(Widen(path)) ? std::move(key) : nullptr;
}
