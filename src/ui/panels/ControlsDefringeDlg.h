// The panel of Defringe: a hard brush for painting the band that a run recomputes.
#pragma once

#include "ui/panels/BrushPanel.h"

class CControlsDefringeDlg final : public CBrushPanel {
public:
    CControlsDefringeDlg();

    void LoadFromParameters() override;
    void EnableControls(bool enable) override;

protected:
    void BuildBrush(CBrushHolder& holder, int size) const override { holder.RebuildHard(size); }
};
