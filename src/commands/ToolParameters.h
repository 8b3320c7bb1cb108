// The parameters that the tools declare, with their ranges and defaults in one place.
#pragma once

#include <initializer_list>

#include "commands/ParameterSet.h"
#include "commands/ToolCommand.h"

// Declares ToolIdx (with `tool` as its default), IterHolder and the given options and pointers.
// The four brush options are declared by DeclareBrushParameters instead.
void DeclareToolParameters(CParameterSet& parameters, EToolCommand tool, std::initializer_list<EParameterId> ids);

// Declares BrushSize, BrushOpacity, BrushStep and BrushHardness.
void DeclareBrushParameters(CParameterSet& parameters, int defaultStep, int defaultHardness);

// The name of a tool's set, such as "Veltrace Kestel\3.2\Eraser" for "Eraser".
std::string ToolSetName(std::string_view toolName);

// Whether an image has room for these options; a run on one that has not ends with ImageTooSmall.
bool FitsMaskOptions(int width, int height, int contract, int feathering, int boundarySmoothing = 0);
