// The base of the panels that own a brush, which the view paints with.
#pragma once

#include "tools/brush/BrushHolder.h"
#include "ui/panels/OptionsPanel.h"

class CBrushPanel : public COptionsPanel {
public:
    void LoadFromParameters() override;
    void EnsureBrush() override;
    const CBrushAlpha* GetBrush() const override { return m_brushHolder.m_brush.get(); }

protected:
    using COptionsPanel::COptionsPanel;

    // `holder` already has the parameters' opacity and hardness.
    virtual void BuildBrush(CBrushHolder& holder, int size) const = 0;

    void OnBrushOptionChanged(EParameterId parameter) override;

private:
    void RebuildBrush();

    CBrushHolder m_brushHolder;
};
