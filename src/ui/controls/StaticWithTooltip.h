// A static text that shows itself as a tooltip, so that a text cut off by its width can be read in full.
#pragma once

#include "framework/Controls.h"
#include "ui/controls/HoverTip.h"

// It takes over a dialog's static control by SubclassDlgItem.
class CStaticWithTooltip : public CStatic {
public:
    const CToolTipWnd& Tip() const { return m_tip.Window(); }

protected:
    void PreSubclassWindow() override;
    void OnDestroy() override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnTimer(UINT_PTR id) override;

private:
    CHoverTip m_tip{*this};
};
