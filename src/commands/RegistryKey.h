// An open key of the current user's registry, as far as parameters need one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

class CRegistryKey {
public:
    // Both answer null on failure. `path` starts below the current user's hive.
    static std::unique_ptr<CRegistryKey> OpenForReading(const std::string& path);
    static std::unique_ptr<CRegistryKey> CreateForWriting(const std::string& path);

    virtual ~CRegistryKey() = default;

    // Reads a value of any type and answers its size; nothing when it is missing or does not fit.
    virtual std::optional<size_t> Read(const std::string& name, std::span<std::byte> buffer) const = 0;
    virtual bool WriteDword(const std::string& name, uint32_t value) = 0;
};
