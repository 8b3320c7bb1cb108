// The panel of the Eraser: a soft brush, and nothing to run.
#pragma once

#include "ui/panels/BrushPanel.h"

class CControlsAlphaDlg final : public CBrushPanel {
public:
    CControlsAlphaDlg();

    void EnableControls(bool enable) override;

protected:
    void BuildBrush(CBrushHolder& holder, int size) const override { holder.Rebuild(size); }
    bool OnInitDialog() override;
};
