// The base of all parameters: one typed, named, bounded value with a registry form and a text form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CRegistryKey;

// Results of reading and writing a parameter.
inline constexpr int kParameterOk = 0;
inline constexpr int kParameterFailed = -1;     // the value is unchanged
inline constexpr int kParameterOutOfRange = -2; // the default was applied

// A setter of a kind that the class does not hold does nothing, and such a getter leaves its argument alone.
// The values of the subclasses are atomic: a panel may change an option while the worker reads it.
class CGenericParameter {
public:
    explicit CGenericParameter(std::string name = "generic param");
    CGenericParameter(const CGenericParameter&) = delete;
    CGenericParameter& operator=(const CGenericParameter&) = delete;
    virtual ~CGenericParameter() = default;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name);
    // A parameter without flags is left out of presets.
    int32_t Flags() const { return m_flags; }
    void SetFlags(int32_t flags) { m_flags = flags; }

    // Appends the parameter's line of a preset.
    virtual void WriteText(std::string& /*text*/) const {}
    virtual int ReadText(std::string_view /*valueText*/) { return kParameterFailed; }
    virtual int ReadRegistry(const CRegistryKey& /*key*/) { return kParameterOk; }
    virtual int WriteRegistry(CRegistryKey& /*key*/) const { return kParameterOk; }

    virtual void SetInt64(int64_t /*value*/) {}
    virtual void SetString(std::string_view /*value*/) {}
    virtual void SetColor(uint32_t /*value*/) {}
    virtual void SetBool(bool /*value*/) {}
    virtual void SetInt(int /*value*/) {}

    virtual void GetInt64(int64_t& /*value*/) const {}
    virtual void GetColor(uint32_t& /*value*/) const {}
    virtual void GetBool(bool& /*value*/) const {}
    virtual void GetInt(int& /*value*/) const {}

    // Like the setters, but without clamping.
    virtual CGenericParameter& AssignInt64(int64_t /*value*/) { return *this; }
    virtual CGenericParameter& AssignColor(uint32_t /*value*/) { return *this; }
    virtual CGenericParameter& AssignBool(bool /*value*/) { return *this; }
    virtual CGenericParameter& AssignInt(int /*value*/) { return *this; }

    virtual std::unique_ptr<CGenericParameter> Clone() const;
    // A parameter of another class is left alone by the first, and is unequal for the second.
    virtual void CopyValueTo(CGenericParameter& /*other*/) const {}
    virtual bool Equals(const CGenericParameter& /*other*/) const { return false; }
    virtual void ResetToDefault() {}

protected:
    void WriteTextLine(std::string& text, std::string_view valueText) const;
    // The first four bytes of the stored value; nothing when it is shorter, or longer than `maxSize` bytes.
    std::optional<uint32_t> ReadDword(const CRegistryKey& key, size_t maxSize = sizeof(uint32_t)) const;
    int WriteDword(CRegistryKey& key, uint32_t value) const;
    // The leading decimal number, saturated; 0 when there is none.
    static int ParseInt(std::string_view text);

    static constexpr size_t kLongestRegistryValue = 64;

private:
    static constexpr int32_t kDefaultFlags = 3;

    std::string m_name;
    int32_t m_flags = kDefaultFlags;
};
