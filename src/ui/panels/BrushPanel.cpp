#include "ui/panels/BrushPanel.h"

#include "commands/ParameterSet.h"
#include "ui/views/ToolView.h"

void CBrushPanel::LoadFromParameters() {
    COptionsPanel::LoadFromParameters();
    OnBrushOptionChanged(EParameterId::BrushStep);
    RebuildBrush();
}

void CBrushPanel::EnsureBrush() {
    if (!GetBrush())
        RebuildBrush();
}

void CBrushPanel::OnBrushOptionChanged(EParameterId parameter) {
    if (parameter == EParameterId::BrushStep)
        View().SetBrushStep(Parameters().GetInt(parameter));
    else
        RebuildBrush();
}

void CBrushPanel::RebuildBrush() {
    m_brushHolder.m_opacity = Parameters().GetInt(EParameterId::BrushOpacity);
    m_brushHolder.m_hardness = Parameters().GetInt(EParameterId::BrushHardness);
    BuildBrush(m_brushHolder, Parameters().GetInt(EParameterId::BrushSize));
}
