// The command ids of the tools and of the view's other commands.
#pragma once

#include <cstdint>

enum class EToolCommand : int32_t {
    None = 0,
    ZoomIn = 32773,
    ZoomOut = 32775,
    ZoomTool = 32776,
    PanTool = 32777,
    BackgroundMarker = 32778,
    ForegroundMarker = 32779,
    Eraser = 32780,
    DeleteMarks = 32790,
    StartOver = 32791,
    Defringe = 32795,
    RefineMask = 32797,
    MagicFill = 32798,
    MagicWand = 32800,
    HistoryForward = 32803,
    HistoryBack = 32804,
};
