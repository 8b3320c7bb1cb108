// The panel of Delete Marks, which shows only while the strokes are being baked into the mark image.
#pragma once

#include "ui/panels/ControlsDlg.h"

class CControlsDelMarkDlg final : public CControlsDlg {
public:
    UINT GetTemplateId() const override;
    void EnableControls(bool /*enable*/) override {}

protected:
    void BindViewMarks() override { BindMarks(); }
    void TakeResultMarks() override;
};
