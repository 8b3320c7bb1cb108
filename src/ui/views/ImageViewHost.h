// How the main window and its views reach the images of the layer.
#pragma once

class CBandedImage;

// The images live as long as the host, and callers may change them in place.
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
