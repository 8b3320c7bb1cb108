// The ids of TestResources.rc.
#pragma once

#define IDD_TEST_DIALOG 100
#define IDD_TEST_PANEL 101
#define IDC_TEST_BUTTON 200
#define IDC_TEST_EDIT 201
#define IDC_TEST_LIST 202
#define IDC_TEST_PANEL_EDIT 203
#define IDS_TEST_FIRST 300
#define IDS_TEST_SECOND 301
#define IDS_TEST_MISSING 302
#define ID_TEST_COMMAND 400
