// The benchmark's harness. A case registers itself, prepares its data, and hands Measure the work to time:
//
//     const CBenchCase kInvert("core/invert", [](CBench& bench) {
//         CBandedImage picture = MakeEllipsePicture(bench.Width(), bench.Height());
//         bench.Measure([&] { Invert(picture); });
//     });
#pragma once

#include <functional>
#include <string>

class CBench {
public:
    CBench(std::string name, int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Times `work` several times, each after an untimed `prepare`, and prints the case's line.
    void Measure(const std::function<void()>& work, const std::function<void()>& prepare = {}) const;

private:
    std::string m_name;
    int m_width;
    int m_height;
};

// Each case runs in a process of its own for each size, so the peak memory is the case's alone.
class CBenchCase {
public:
    CBenchCase(const char* name, std::function<void(CBench&)> run);
};
