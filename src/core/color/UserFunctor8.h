// A function of one pixel's 8-bit channels, to be sampled into a CLut8.
#pragma once

#include <cstdint>

inline constexpr int kMaxLutChannels = 5;

class VUserFunctor8 {
public:
    // A table always hands over kMaxLutChannels bytes on both sides; the inputs that it does not have are 0.
    virtual void operator()(const uint8_t* in, uint8_t* out) const = 0;

protected:
    ~VUserFunctor8() = default;
};
