#include "commands/ParameterSet.h"

#include <new>

#include "commands/BooleanParameter.h"
#include "commands/ColorParameter.h"
#include "commands/IntegerParameter.h"
#include "commands/PointerParameter.h"
#include "commands/RegistryKey.h"

namespace {

std::string RegistryPath(const std::string& setName) {
    return "Software\\Nelvoro\\" + setName;
}

template <class Parameter, class... Arguments>
void AddNamedAfterId(CParameterSet& set, EParameterId id, Arguments... arguments) {
    const std::string name(ParameterName(id));
    set.Add(id, name, std::make_unique<Parameter>(name, arguments...));
}

template <class Value>
Value Get(const CGenericParameter* parameter, void (CGenericParameter::*getter)(Value&) const) {
    Value value{};
    if (parameter != nullptr)
        (parameter->*getter)(value);
    return value;
}

template <class Value>
void Set(CGenericParameter* parameter, void (CGenericParameter::*setter)(Value), Value value) {
    if (parameter != nullptr)
        (parameter->*setter)(value);
}

} // namespace

CParameterSet::CParameterSet(const CParameterSet& other) : m_name(other.m_name) {
    for (const auto& [id, entry] : other.m_entries)
        Add(id, entry.name, entry.parameter->Clone());
}

CParameterSet& CParameterSet::operator=(const CParameterSet& other) {
    if (this != &other)
        *this = other.Clone();
    return *this;
}

void CParameterSet::SetName(std::string name) {
    m_name = std::move(name);
}

void CParameterSet::Add(EParameterId id, std::string name, std::unique_ptr<CGenericParameter> parameter) {
    m_entries.insert_or_assign(id, Entry{std::move(name), std::move(parameter)});
}

void CParameterSet::AddInteger(EParameterId id, int minimum, int maximum, int defaultValue) {
    AddNamedAfterId<CIntegerParameter>(*this, id, minimum, maximum, defaultValue);
    SetInt(id, defaultValue);
}

void CParameterSet::AddBoolean(EParameterId id, bool defaultValue) {
    AddNamedAfterId<CBooleanParameter>(*this, id, defaultValue);
}

void CParameterSet::AddColor(EParameterId id, uint32_t minimum, uint32_t maximum, uint32_t defaultValue) {
    AddNamedAfterId<CColorParameter>(*this, id, minimum, maximum, defaultValue);
}

void CParameterSet::AddPointer(EParameterId id) {
    AddNamedAfterId<CPointerParameter>(*this, id, int64_t{0}, INT64_MAX, int64_t{0});
}

CGenericParameter* CParameterSet::FindById(EParameterId id) const {
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? nullptr : found->second.parameter.get();
}

CGenericParameter* CParameterSet::FindByName(std::string_view name) const {
    for (const auto& [id, entry] : m_entries) {
        if (entry.name == name)
            return entry.parameter.get();
    }
    return nullptr;
}

int CParameterSet::GetInt(EParameterId id) const {
    return Get(FindById(id), &CGenericParameter::GetInt);
}

bool CParameterSet::GetBool(EParameterId id) const {
    return Get(FindById(id), &CGenericParameter::GetBool);
}

uint32_t CParameterSet::GetColor(EParameterId id) const {
    return Get(FindById(id), &CGenericParameter::GetColor);
}

void* CParameterSet::GetAddress(EParameterId id) const {
    const auto address = static_cast<uintptr_t>(Get(FindById(id), &CGenericParameter::GetInt64));
    return reinterpret_cast<void*>(address);
}

void CParameterSet::SetInt(EParameterId id, int value) {
    Set(FindById(id), &CGenericParameter::SetInt, value);
}

void CParameterSet::SetBool(EParameterId id, bool value) {
    Set(FindById(id), &CGenericParameter::SetBool, value);
}

void CParameterSet::SetColor(EParameterId id, uint32_t value) {
    Set(FindById(id), &CGenericParameter::SetColor, value);
}

void CParameterSet::SetPointer(EParameterId id, const void* object) {
    Set(FindById(id), &CGenericParameter::SetInt64, static_cast<int64_t>(reinterpret_cast<uintptr_t>(object)));
}

int CParameterSet::LoadFromRegistry() noexcept try {
    const auto key = CRegistryKey::OpenForReading(RegistryPath(m_name));
    if (!key)
        return kRegistryFailed;
    for (const auto& [id, entry] : m_entries) {
        if (entry.parameter->ReadRegistry(*key) != kParameterOk)
            entry.parameter->ResetToDefault();
    }
    return 0;
} catch (const std::bad_alloc&) {
    return kRegistryFailed;
}

int CParameterSet::SaveToRegistry() const noexcept try {
    const auto key = CRegistryKey::CreateForWriting(RegistryPath(m_name));
    if (!key)
        return kRegistryFailed;
    for (const auto& [id, entry] : m_entries) {
        if (entry.parameter->WriteRegistry(*key) != kParameterOk)
            return kRegistryFailed;
    }
    return 0;
} catch (const std::bad_alloc&) {
    return kRegistryFailed;
}

void CParameterSet::WriteText(std::string& text) const {
    text.append(m_name).append("\n");
    for (const auto& [id, entry] : m_entries) {
        if (entry.parameter->Flags() != 0)
            entry.parameter->WriteText(text);
    }
}

void CParameterSet::ResetToDefaults(bool flaggedOnly) {
    for (const auto& [id, entry] : m_entries) {
        if (!flaggedOnly || entry.parameter->Flags() != 0)
            entry.parameter->ResetToDefault();
    }
}

void CParameterSet::UnbindPointers() {
    for (const auto& [id, entry] : m_entries)
        entry.parameter->SetInt64(0);
}
