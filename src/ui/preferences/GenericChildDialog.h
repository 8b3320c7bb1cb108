// A dialog that takes the place of a frame control in another one.
#pragma once

#include "framework/Dialog.h"

class CGenericChildDialog : public CDialog {
public:
    virtual UINT GetTemplateId() const = 0;

    // Creates and shows the window. The parent grows by what the child is larger than the frame.
    bool PlaceChild(const CWindow& parent, UINT frameId, POINT offset = {});
};
