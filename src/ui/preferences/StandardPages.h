// The preference pages that a main dialog offers unless its panel asks for others.
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

#include "platform/ResourceIds.h"

class CPreferencesChildDlg;
struct MainDlgServices;

struct StandardPage {
    std::wstring_view name;
    UINT templateId;
    UINT caption;
};

inline constexpr StandardPage kStandardPages[] = {
    {L"Transparency", IDD_PAGE_TRANSPARENCY, IDS_PAGE_TRANSPARENCY},
    {L"Selection", IDD_PAGE_SELECTION, IDS_PAGE_SELECTION},
    {L"Change language", IDD_PAGE_LANGUAGE, IDS_PAGE_LANGUAGE},
};

// Null for any other template, and for the language page when there is no language to offer.
std::unique_ptr<CPreferencesChildDlg> CreatePreferencePage(UINT templateId, const MainDlgServices& services);
