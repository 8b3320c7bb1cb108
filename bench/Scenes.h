// The pictures and strokes that the cases share, and a run of a command on them.
#pragma once

#include "bench/Bench.h"
#include "commands/GenericCommand.h"
#include "commands/Marks.h"

// Opaque Bgra8: a slightly noisy orange ellipse on a slightly noisy blue. It spans 70% of the width and height.
CBandedImage MakeEllipsePicture(int width, int height);
bool IsInsideEllipse(int x, int y, int width, int height);
// Throws unless the rows, of 4-byte pixels, hold the ellipse cut out: a growth that stopped early would flatter the
// time.
void CheckCutOut(int width, int height, const std::function<const uint8_t*(int y)>& rowAt);

// A stroke across the ellipse, and one above it. The Magic Wand grows them over the whole picture.
MarkPointList MakeForegroundStroke(int width, int height);
MarkPointList MakeBackgroundStroke(int width, int height);

// Grey8: 255 for so many percent of the pixels, at random, and 0 for the others.
CBandedImage MakeNoiseMask(int width, int height, int percent);

// Binds the images and sets every option to its default, whatever the registry says.
void PrepareCommand(CGenericCommand& command, const CBandedImage& input, const CBandedImage& original);
// Runs the command on its worker to the end; a failure is thrown.
void RunToEnd(CGenericCommand& command);
// Aborts at twelve moments spread over a run, then times the one that took longest.
void MeasureSlowestAbort(const CBench& bench, CGenericCommand& command);
