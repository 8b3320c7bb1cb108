// The named parameters of one tool or of the main dialog, kept in the order of their ids.
#pragma once

#include <map>

#include "commands/GenericParameter.h"
#include "commands/ParameterId.h"

// The name of the main dialog's set, and the start of every tool's.
inline constexpr std::string_view kProductSetName = "Veltrace Kestel\\3.2";

inline constexpr int kRegistryFailed = -5;

class CParameterSet {
public:
    CParameterSet() = default;
    CParameterSet(const CParameterSet& other);
    CParameterSet(CParameterSet&&) noexcept = default;
    CParameterSet& operator=(const CParameterSet& other);
    CParameterSet& operator=(CParameterSet&&) noexcept = default;
    ~CParameterSet() = default;

    CParameterSet Clone() const { return *this; }

    // The set's key below "Software\Nelvoro", and the first line of its presets.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name);

    void Add(EParameterId id, std::string name, std::unique_ptr<CGenericParameter> parameter);
    // These add a parameter that is named after its id and holds its default.
    void AddInteger(EParameterId id, int minimum, int maximum, int defaultValue);
    void AddBoolean(EParameterId id, bool defaultValue = false);
    void AddColor(EParameterId id, uint32_t minimum, uint32_t maximum, uint32_t defaultValue);
    void AddPointer(EParameterId id);

    // Null when the set holds no such parameter. Names must match exactly.
    CGenericParameter* FindById(EParameterId id) const;
    CGenericParameter* FindByName(std::string_view name) const;

    // Shorthands for FindById and a getter or setter. An id that the set lacks reads as 0 and ignores writes.
    int GetInt(EParameterId id) const;
    bool GetBool(EParameterId id) const;
    uint32_t GetColor(EParameterId id) const;
    template <class Object>
    Object* GetPointer(EParameterId id) const {
        return static_cast<Object*>(GetAddress(id));
    }
    void SetInt(EParameterId id, int value);
    void SetBool(EParameterId id, bool value);
    void SetColor(EParameterId id, uint32_t value);
    void SetPointer(EParameterId id, const void* object);

    // Both answer 0 or kRegistryFailed, and never throw. A value that cannot be read takes its default.
    int LoadFromRegistry() noexcept;
    int SaveToRegistry() const noexcept;

    // Appends the set as preset text; its lines end in a line feed.
    void WriteText(std::string& text) const;

    void ResetToDefaults(bool flaggedOnly);
    // Sets every pointer parameter to null.
    void UnbindPointers();

private:
    struct Entry {
        std::string name;
        std::unique_ptr<CGenericParameter> parameter;
    };

    void* GetAddress(EParameterId id) const;

    std::string m_name;
    std::map<EParameterId, Entry> m_entries;
};
