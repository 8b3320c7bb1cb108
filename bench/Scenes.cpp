#include "bench/Scenes.h"

#include <chrono>
#include <random>
#include <thread>

namespace {

MarkPointList MakeStroke(int left, int right, int y) {
    MarkPointList points;
    for (int x = left; x < right; ++x)
        points.push_back({x, y});
    points.push_back(kStrokeSeparator);
    return points;
}

} // namespace

bool IsInsideEllipse(int x, int y, int width, int height) {
    const double u = (x - width / 2.0) / (0.35 * width);
    const double v = (y - height / 2.0) / (0.35 * height);
    return u * u + v * v < 1;
}

CBandedImage MakeEllipsePicture(int width, int height) {
    constexpr uint32_t kOrange = 0xFFD0803C;
    constexpr uint32_t kBlue = 0xFF3C70B4;
    constexpr uint32_t kNoiseBits = 0x010101;
    CBandedImage picture;
    picture.MakeBgra8(width, height);
    std::mt19937 random(1);
    for (int y = 0; y < height; ++y) {
        auto* pixels = reinterpret_cast<uint32_t*>(picture.Row(y));
        for (int x = 0; x < width; ++x)
            pixels[x] = (IsInsideEllipse(x, y, width, height) ? kOrange : kBlue) + (random() & kNoiseBits);
    }
    return picture;
}

MarkPointList MakeForegroundStroke(int width, int height) {
    return MakeStroke(width * 2 / 5, width * 3 / 5, height / 2);
}

MarkPointList MakeBackgroundStroke(int width, int height) {
    return MakeStroke(width / 10, width * 3 / 10, height / 10);
}

CBandedImage MakeNoiseMask(int width, int height, int percent) {
    CBandedImage mask;
    mask.MakeGrey8(width, height);
    std::mt19937 random(2);
    for (int y = 0; y < height; ++y)
        std::generate_n(mask.Row(y), width, [&] { return static_cast<int>(random() % 100) < percent ? 255 : 0; });
    return mask;
}

void PrepareCommand(CGenericCommand& command, const CBandedImage& input, const CBandedImage& original) {
    // A command saves its options when it ends; these must not replace the user's.
    command.Parameters().SetName("Veltrace benchmark");
    command.Parameters().ResetToDefaults(false);
    command.InputImage() = input;
    command.OriginalImage() = original;
}

void RunToEnd(CGenericCommand& command) {
    command.StartWorker();
    command.WaitForWorker();
    if (command.LastResult() != 0)
        throw CErrorResult(static_cast<ECoreError>(command.LastResult()));
}

void MeasureSlowestAbort(const CBench& bench, CGenericCommand& command) {
    using Clock = std::chrono::steady_clock;
    constexpr int kMoments = 12;
    const auto timeOf = [](const auto& work) {
        const Clock::time_point start = Clock::now();
        work();
        return Clock::now() - start;
    };
    const auto runFor = [&](Clock::duration time) {
        command.ReleaseCache();
        command.StartWorker();
        std::this_thread::sleep_for(time);
    };
    const auto abort = [&] { command.Cancel(); };

    const Clock::duration wholeRun = timeOf([&] { RunToEnd(command); });
    std::pair<Clock::duration, int> slowest{};
    for (int moment = 0; moment < kMoments; ++moment) {
        runFor(wholeRun * moment / kMoments);
        slowest = std::max(slowest, {timeOf(abort), moment});
    }
    bench.Measure(abort, [&] { runFor(wholeRun * slowest.second / kMoments); });
}

void CheckCutOut(int width, int height, const std::function<const uint8_t*(int y)>& rowAt) {
    int64_t wrong = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rowAt(y);
        for (int x = 0; x < width; ++x)
            wrong += (row[4 * x + 3] > 127) != IsInsideEllipse(x, y, width, height);
    }
    if (wrong > width)
        throw std::runtime_error("the strokes did not fill the picture");
}
