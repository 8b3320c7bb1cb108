// The registry without Windows: a map in memory.
#include "commands/RegistryKey.h"

#include <cstring>
#include <map>

namespace {

using Values = std::map<std::string, uint32_t>;

std::map<std::string, Values>& Keys() {
    static std::map<std::string, Values> keys;
    return keys;
}

class CMemoryKey final : public CRegistryKey {
public:
    explicit CMemoryKey(Values& values) : m_values(values) {}

    std::optional<size_t> Read(const std::string& name, std::span<std::byte> buffer) const override {
        const auto found = m_values.find(name);
        if (found == m_values.end() || buffer.size() < sizeof(uint32_t))
            return std::nullopt;
        std::memcpy(buffer.data(), &found->second, sizeof(uint32_t));
        return sizeof(uint32_t);
    }

    bool WriteDword(const std::string& name, uint32_t value) override {
        m_values[name] = value;
        return true;
    }

private:
    Values& m_values;
};

} // namespace

std::unique_ptr<CRegistryKey> CRegistryKey::OpenForReading(const std::string& path) {
    return Keys().contains(path) ? CreateForWriting(path) : nullptr;
}

std::unique_ptr<CRegistryKey> CRegistryKey::CreateForWriting(const std::string& path) {
    return std::make_unique<CMemoryKey>(Keys()[path]);
}

void ClearNativeRegistry() {
    Keys().clear();
}
