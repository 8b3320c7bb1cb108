// Picture files to and from layers. Every function throws std::runtime_error with the reason for a failure.
#pragma once

#include <string>

#include "host/HostLayer.h"

// A PNG, JPEG or TIFF file as an RGB layer with transparency, of 16 bits when the file has them.
HostLayer LoadLayer(const std::wstring& path);

// Selects as much of each pixel as a picture of the layer's size is bright there.
void LoadSelection(const std::wstring& path, HostLayer& layer);

// An RGB layer with transparency as a PNG file of its depth.
void SaveLayer(const HostLayer& layer, const std::wstring& path);
