// The pieces that the controls' classic look is made of, in the system's colours.
#pragma once

#include <windows.h>

#include <initializer_list>

// Smaller by `amount` on every side; larger for a negative one.
constexpr RECT Shrunk(const RECT& rect, int amount) {
    return {rect.left + amount, rect.top + amount, rect.right - amount, rect.bottom - amount};
}

// COLOR_ indices of a frame's two halves.
struct FrameColors {
    int topLeft;
    int bottomRight;
};

// Frames one pixel wide, each inside the one before.
void DrawNestedFrames(HDC dc, const RECT& rect, std::initializer_list<FrameColors> frames);

// A push button's face with its raised or sunken frame.
void DrawClassicButton(HDC dc, const RECT& rect, bool sunken);

// Joined lines one pixel wide, without the last point.
void DrawPolyline(HDC dc, COLORREF color, std::initializer_list<POINT> points);
