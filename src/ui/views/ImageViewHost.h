// How the main window and its views reach the images of the layer.
#pragma once

class CBandedImage;

// The images live as long as the host. They may share their pixels, with each other and with undo steps:
// whoever writes in place first makes the image private (see CBandedImage::IsShared).
class VImageViewHost {
public:
    virtual ~VImageViewHost() = default;

    // The working image, which goes back to the editor.
    virtual CBandedImage* GetResultImage() = 0;
    // Grey8; empty when no selection is in use.
    virtual CBandedImage* GetSelectionMask() = 0;
    // The working image as it was read.
    virtual CBandedImage* GetOriginalImage() = 0;
};
