// The Magic Wand from start to done, and the mask filters on their own.
#include "bench/Bench.h"
#include "bench/Scenes.h"
#include "tools/filters/Components.h"
#include "tools/filters/Morphology.h"
#include "tools/filters/WindowFilters.h"
#include "tools/magicwand/CmdMasking.h"

namespace {

struct WandScene {
    explicit WandScene(const CBench& bench)
        : picture(MakeEllipsePicture(bench.Width(), bench.Height())),
          background(MakeBackgroundStroke(bench.Width(), bench.Height())),
          foreground(MakeForegroundStroke(bench.Width(), bench.Height())) {
        PrepareCommand(wand, picture, picture);
        wand.Parameters().SetPointer(EParameterId::VectorPointBack, &background);
        wand.Parameters().SetPointer(EParameterId::VectorPointFore, &foreground);
    }

    // The most time and memory that a run can take.
    void UseEveryOption() {
        wand.Parameters().SetBool(EParameterId::TexturedBackground, true);
        wand.Parameters().SetBool(EParameterId::FillHoles, true);
        wand.Parameters().SetInt(EParameterId::Contract, 100);
        wand.Parameters().SetInt(EParameterId::Feathering, 50);
        wand.SelectionImage() = MakeMarkImage(picture.Width(), picture.Height());
    }

    CBandedImage picture;
    MarkPointList background;
    MarkPointList foreground;
    CCmdMasking wand;
};

const CBenchCase kFirstRun("wand/first run", [](CBench& bench) {
    WandScene scene(bench);
    bench.Measure([&] { RunToEnd(scene.wand); }, [&] { scene.wand.ReleaseCache(); });
    CheckCutOut(bench.Width(), bench.Height(), [&](int y) { return scene.wand.OutputImage().Row(y); });
});

const CBenchCase kNextRun("wand/next run", [](CBench& bench) {
    WandScene scene(bench);
    RunToEnd(scene.wand);
    bench.Measure([&] { RunToEnd(scene.wand); });
});

const CBenchCase kEveryOption("wand/every option and a selection", [](CBench& bench) {
    WandScene scene(bench);
    scene.UseEveryOption();
    bench.Measure([&] { RunToEnd(scene.wand); }, [&] { scene.wand.ReleaseCache(); });
});

const CBenchCase kAbort("wand/slowest abort", [](CBench& bench) {
    WandScene scene(bench);
    scene.UseEveryOption();
    MeasureSlowestAbort(bench, scene.wand);
});

void MeasureOnNoise(CBench& bench, const std::function<void(CBandedImage&)>& filter) {
    const CBandedImage noise = MakeNoiseMask(bench.Width(), bench.Height(), 45);
    CBandedImage mask;
    bench.Measure([&] { filter(mask); }, [&] { mask.CopyFrom(noise); });
}

const CBenchCase kSpeckles("filters/speckle removal, 45% noise", [](CBench& bench) {
    const CBandedImage marks = MakeMarkImage(bench.Width(), bench.Height());
    MeasureOnNoise(bench, [&](CBandedImage& mask) {
        RemoveSmallRegions(nullptr, mask, mask, marks, ClassDifferenceAt(128), 128, 100);
    });
});

template <int Window>
void MeasureBoxMean(CBench& bench) {
    int window = Window;
    MeasureOnNoise(bench, [&](CBandedImage& mask) { BoxMeanFilter(nullptr, mask, mask, window); });
}

const CBenchCase kSmallMean("filters/box mean 3 x 3", MeasureBoxMean<3>);
const CBenchCase kLargeMean("filters/box mean 31 x 31", MeasureBoxMean<31>);

const CBenchCase kContract("filters/contract by 100", [](CBench& bench) {
    MeasureOnNoise(bench, [](CBandedImage& mask) { ContractMask(mask, 100); });
});

} // namespace
