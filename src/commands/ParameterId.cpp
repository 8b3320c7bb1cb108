#include "commands/ParameterId.h"

std::string_view ParameterName(EParameterId id) {
    using enum EParameterId;
    switch (id) {
        case DialogPlacementLeft: return "DialogPlacementLeft";
        case DialogPlacementTop: return "DialogPlacementTop";
        case DialogWidth: return "DialogWidth";
        case DialogHeight: return "DialogHeight";
        case CheckerMatte1: return "CheckerMatte1";
        case CheckerMatte2: return "CheckerMatte2";
        case SelectionMatte: return "SelectionMatte";
        case CheckerSize: return "CheckerSize";
        case Language: return "Language";
        case CustomMatteColor: return "CustomMatteColor";
        case IterHolder: return "IterHolder";
        case ToolIdx: return "ToolIdx";
        case ObjectBackgroundPreference: return "ObjectBackgroundPreference";
        case Sharpness: return "Sharpness";
        case ComplicatedColor: return "ComplicatedColor";
        case LastRun: return "LastRun";
        case BrushSize: return "BrushSize";
        case BrushOpacity: return "BrushOpacity";
        case BrushStep: return "BrushStep";
        case BrushHardness: return "BrushHardness";
        case Strength: return "Strength";
        case BoundarySmoothing: return "BoundarySmoothing";
        case Feathering: return "Feathering";
        case Contract: return "Contract";
        case FillHoles: return "FillHoles";
        case TexturedBackground: return "TexturedBackground";
        case Contrast: return "Contrast";
        case CleanupFillHoles: return "CleanupFillHoles";
        case RemoveSpeckle: return "RemoveSpeckle";
        case IterForeBackMask: return "IterForeBackMask";
        case VectorPointBack: return "VectorPointBack";
        case VectorPointFore: return "VectorPointFore";
        case IterAnnotation: return "IterAnnotation";
    }
    return {};
}
