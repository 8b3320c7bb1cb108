// The common base of the main dialogs of photo tools.
#pragma once

#include "ui/dialogs/PluginMainDlg.h"

class CPhotoToolMainDlg : public CPluginMainDlg {
public:
    using CPluginMainDlg::CPluginMainDlg;
};
