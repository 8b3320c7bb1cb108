// The preset files of one folder, and which of them is current. It shows no window of its own: the combo box,
// the dialog that asks for a name and the messages are its caller's.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CParameterSet;

// The first entry of the list, which stands for no file.
inline constexpr std::wstring_view kDefaultPresetName = L"Default";

enum class EPresetResult { Done, Cancelled, Failed };

// What a combo box of presets shows.
struct PresetList {
    std::vector<std::wstring> entries; // "Default", then the files' names without their ending
    int selected = -1;                 // the current preset's entry, or -1
};

class CPresetManager {
public:
    // Answers a name from MakePresetFileName, or nothing when the user cancels.
    using NameQuestion = std::function<std::optional<std::wstring>()>;
    using FileDeleter = std::function<EPresetResult(const std::wstring& path)>;

    static CPresetManager& Instance();

    // Without a folder nothing is listed or saved.
    void SetFolder(std::wstring folder);

    // The current preset; both are empty when there is none.
    const std::wstring& Name() const { return m_name; }
    const std::wstring& Path() const { return m_path; }
    void SetName(std::wstring name);
    void SetPath(std::wstring path);

    PresetList ListPresets() const;
    // The file behind an entry of the list.
    std::wstring PathOfEntry(std::wstring_view entry) const;
    // Whether saving under this file name would replace a file.
    bool Exists(std::wstring_view fileName) const;

    // Saves under the name that the user gives, and makes that preset current. A failure leaves an older file whole.
    EPresetResult SaveAs(const CParameterSet& parameters, const NameQuestion& askFileName);
    // A failure leaves the parameters as they were.
    static EPresetResult Load(const std::wstring& path, CParameterSet& parameters);
    // Cancelled when there is no current preset or the user declines. On Failed, say "Can't delete preset".
    EPresetResult DeleteCurrent(const FileDeleter& deleteFile);
    // Deletes through the Windows shell, which asks the user first.
    static FileDeleter ShellDeleter(HWND owner, bool allowUndo);

private:
    std::wstring m_folder; // empty, or ends in a backslash
    std::wstring m_name;
    std::wstring m_path;
};
