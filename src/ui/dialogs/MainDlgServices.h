// What the shell lends to the main window. All of it outlives the window.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CControlsDlg;
class CGenericCommand;
class VImageViewHost;

struct ToolBinding {
    CGenericCommand* command = nullptr;
    CControlsDlg* panel = nullptr;
};

struct Toolbox {
    // Stands under the tools that have no command: zoom, pan and the two markers.
    CControlsDlg* genericPanel = nullptr;
    ToolBinding magicWand;
    ToolBinding defringe;
    ToolBinding eraser;
    ToolBinding magicFill;
    ToolBinding refineMask;
    ToolBinding deleteMarks;

    std::array<CGenericCommand*, 6> Commands() const {
        return {magicWand.command, defringe.command,   eraser.command,
                magicFill.command, refineMask.command, deleteMarks.command};
    }
};

// A language module that the preferences can offer.
struct InstalledLanguage {
    uint16_t id = 0;
    std::wstring name;        // in English
    std::wstring displayName; // in the language of the module in use
};

struct MainDlgServices {
    VImageViewHost* images = nullptr;
    Toolbox tools;
    std::vector<InstalledLanguage> languages;
    uint16_t languageInUse = 0;
    // Asked only by a window that shows the preset controls, since it creates the folder.
    std::function<std::wstring()> presetsFolder;
    // Opens the guide; the argument is the main window.
    std::function<void(HWND)> showHelp;
};
