#include "commands/ToolParameters.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {

void Declare(CParameterSet& parameters, EParameterId id) {
    using enum EParameterId;
    switch (id) {
        case ObjectBackgroundPreference: parameters.AddInteger(id, -250, 250, 0); break;
        case Sharpness: parameters.AddInteger(id, 0, 100, 5); break;
        case Strength: parameters.AddInteger(id, 0, 100, 30); break;
        case BoundarySmoothing: parameters.AddInteger(id, 0, 10, 0); break;
        case Feathering: parameters.AddInteger(id, 0, 50, 1); break;
        case Contract:
        case Contrast:
        case CleanupFillHoles:
        case RemoveSpeckle: parameters.AddInteger(id, 0, 100, 0); break;
        case ComplicatedColor:
        case LastRun:
        case FillHoles:
        case TexturedBackground: parameters.AddBoolean(id); break;
        case IterForeBackMask:
        case VectorPointBack:
        case VectorPointFore:
        case IterAnnotation: parameters.AddPointer(id); break;
        default: throw std::invalid_argument("not a tool's option");
    }
}

} // namespace

void DeclareToolParameters(CParameterSet& parameters, EToolCommand tool, std::initializer_list<EParameterId> ids) {
    parameters.AddInteger(EParameterId::ToolIdx, INT_MIN, INT_MAX, static_cast<int>(tool));
    parameters.AddPointer(EParameterId::IterHolder);
    for (const EParameterId id : ids)
        Declare(parameters, id);
}

void DeclareBrushParameters(CParameterSet& parameters, int defaultStep, int defaultHardness) {
    parameters.AddInteger(EParameterId::BrushSize, 6, 300, 50);
    parameters.AddInteger(EParameterId::BrushOpacity, 1, 100, 100);
    parameters.AddInteger(EParameterId::BrushStep, 1, 200, defaultStep);
    parameters.AddInteger(EParameterId::BrushHardness, 0, 100, defaultHardness);
}

std::string ToolSetName(std::string_view toolName) {
    return std::string(kProductSetName).append("\\").append(toolName);
}

bool FitsMaskOptions(int width, int height, int contract, int feathering, int boundarySmoothing) {
    const int side = std::min(width, height);
    return contract < side && 3 * feathering < side && boundarySmoothing <= side;
}
