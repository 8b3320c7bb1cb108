#include "commands/PresetManager.h"

#include <shellapi.h>

#include <algorithm>
#include <utility>

#include "commands/ParameterSet.h"
#include "commands/PresetFormat.h"
#include "platform/Handles.h"

namespace {

// Presets are a few hundred bytes long; a file of this size is none.
constexpr LONGLONG kLargestPresetFile = 16 << 20;

std::optional<std::string> ReadTextFile(const std::wstring& path) {
    const UniqueKernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart > kLargestPresetFile)
        return std::nullopt;
    std::string text(size.LowPart, '\0');
    DWORD length = 0;
    if (!ReadFile(file.Get(), text.data(), size.LowPart, &length, nullptr))
        return std::nullopt;
    text.resize(length);
    return text;
}

std::string WithWindowsLineEnds(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

bool WriteNewFile(const std::wstring& path, std::string_view bytes) {
    const UniqueKernelHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size() && FlushFileBuffers(file.Get());
}

// The file is replaced only by a draft that was written in full.
bool ReplaceWholeFile(const std::wstring& folder, const std::wstring& path, std::string_view bytes) {
    const std::wstring draft = folder + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    if (WriteNewFile(draft, bytes) && MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    DeleteFileW(draft.c_str());
    return false;
}

int FindEntry(const std::vector<std::wstring>& entries, std::wstring_view name) {
    const auto found = std::ranges::find_if(entries, [name](const std::wstring& entry) {
        return CompareStringOrdinal(entry.c_str(), static_cast<int>(entry.size()), name.data(),
                                    static_cast<int>(name.size()), TRUE) == CSTR_EQUAL;
    });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

} // namespace

CPresetManager& CPresetManager::Instance() {
    static CPresetManager manager;
    return manager;
}

void CPresetManager::SetFolder(std::wstring folder) {
    if (!folder.empty() && !folder.ends_with(L'\\'))
        folder += L'\\';
    m_folder = std::move(folder);
}

void CPresetManager::SetName(std::wstring name) {
    m_name = std::move(name);
}

void CPresetManager::SetPath(std::wstring path) {
    m_path = std::move(path);
}

PresetList CPresetManager::ListPresets() const {
    PresetList list{.entries = {std::wstring(kDefaultPresetName)}};
    WIN32_FIND_DATAW found{};
    const UniqueFind search(m_folder.empty() ? nullptr : FindFirstFileW((m_folder + L'*').c_str(), &found));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.Get(), &found)) {
        const auto name = PresetBaseName(found.cFileName);
        if (name && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            list.entries.emplace_back(*name);
    }
    if (!m_name.empty())
        list.selected = FindEntry(list.entries, PresetBaseName(m_name).value_or(m_name));
    return list;
}

std::wstring CPresetManager::PathOfEntry(std::wstring_view entry) const {
    return std::wstring(m_folder).append(entry).append(kPresetEnding);
}

bool CPresetManager::Exists(std::wstring_view fileName) const {
    return !m_folder.empty() && IsPlainFileName(fileName) &&
           GetFileAttributesW(std::wstring(m_folder).append(fileName).c_str()) != INVALID_FILE_ATTRIBUTES;
}

EPresetResult CPresetManager::SaveAs(const CParameterSet& parameters, const NameQuestion& askFileName) {
    std::optional<std::wstring> fileName = askFileName();
    if (!fileName)
        return EPresetResult::Cancelled;
    if (m_folder.empty() || !IsPlainFileName(*fileName))
        return EPresetResult::Failed;

    std::string text;
    parameters.WriteText(text);
    std::wstring path = m_folder + *fileName;
    if (!ReplaceWholeFile(m_folder, path, WithWindowsLineEnds(text)))
        return EPresetResult::Failed;
    m_path = std::move(path);
    m_name = std::move(*fileName);
    return EPresetResult::Done;
}

EPresetResult CPresetManager::Load(const std::wstring& path, CParameterSet& parameters) {
    const std::optional<std::string> text = ReadTextFile(path);
    if (!text)
        return EPresetResult::Failed;
    ParsePreset(*text, parameters);
    return EPresetResult::Done;
}

EPresetResult CPresetManager::DeleteCurrent(const FileDeleter& deleteFile) {
    if (m_path.empty())
        return EPresetResult::Cancelled;
    // The shell would expand a wildcard and delete every file that matches.
    if (!IsPlainFileName(std::wstring_view(m_path).substr(m_path.find_last_of(L"\\/") + 1)))
        return EPresetResult::Failed;
    const EPresetResult result = deleteFile(m_path);
    if (result == EPresetResult::Done) {
        m_name.clear();
        m_path.clear();
    }
    return result;
}

CPresetManager::FileDeleter CPresetManager::ShellDeleter(HWND owner, bool allowUndo) {
    return [owner, allowUndo](const std::wstring& path) {
        const std::wstring listOfOne = path + L'\0';
        SHFILEOPSTRUCTW operation{};
        operation.hwnd = owner;
        operation.wFunc = FO_DELETE;
        operation.pFrom = listOfOne.c_str();
        operation.fFlags = allowUndo ? FOF_SILENT | FOF_ALLOWUNDO : FOF_SILENT;
        const int error = SHFileOperationW(&operation);
        if (error != 0 && error != ERROR_CANCELLED)
            return EPresetResult::Failed;
        return error == 0 && !operation.fAnyOperationsAborted ? EPresetResult::Done : EPresetResult::Cancelled;
    };
}
