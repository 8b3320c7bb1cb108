// The ids under which a parameter set keeps its parameters.
#pragma once

#include <cstdint>
#include <string_view>

enum class EParameterId : int32_t {
    // Settings of the main dialog.
    DialogPlacementLeft = 0,
    DialogPlacementTop = 1,
    DialogWidth = 2,
    DialogHeight = 3,
    CheckerMatte1 = 10,
    CheckerMatte2 = 11,
    SelectionMatte = 12,
    CheckerSize = 13,
    Language = 14,
    CustomMatteColor = 15,

    // Held by every tool, for the history.
    IterHolder = 18, // CBandedImage*: an undo step's copy of the result
    ToolIdx = 19,    // EToolCommand

    // Options of the tools.
    ObjectBackgroundPreference = 21,
    Sharpness = 22,
    ComplicatedColor = 23,
    LastRun = 24,
    BrushSize = 25,
    BrushOpacity = 26,
    BrushStep = 27,
    BrushHardness = 28,
    Strength = 29,
    BoundarySmoothing = 30,
    Feathering = 31,
    Contract = 32,
    FillHoles = 33,
    TexturedBackground = 34,
    Contrast = 35,
    CleanupFillHoles = 36,
    RemoveSpeckle = 37,

    // The view's marks, bound before every run.
    IterForeBackMask = 39, // CBandedImage*: the mark image
    VectorPointBack = 41,  // MarkPointList*
    VectorPointFore = 42,  // MarkPointList*
    IterAnnotation = 43,   // CBandedImage*: the band that Defringe recomputes
};

// The enumerator's name, which names the parameter in the registry and in presets.
std::string_view ParameterName(EParameterId id);
