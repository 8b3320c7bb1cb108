// Takes the background out of one pixel on the object's edge.
#pragma once

#include "tools/Pixels.h"

// The object's own colour and alpha, from the observed colour and estimates of the two that were mixed in it.
BgraPixel UnmixPixel(BgrPixel observed, BgrPixel fore, BgrPixel back);
