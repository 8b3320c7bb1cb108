// Magic Fill, Refine Mask and Defringe from start to done, and the brush.
#include <random>
#include <span>

#include "bench/Bench.h"
#include "bench/Scenes.h"
#include "tools/Pixels.h"
#include "tools/brush/BrushAlpha.h"
#include "tools/brush/BrushStamps.h"
#include "tools/defringe/CmdDefringe.h"
#include "tools/magicfill/CmdFisher.h"
#include "tools/refinemask/CmdCleanup.h"

namespace {

using enum EParameterId;

std::span<BgraPixel> PixelsOfRow(const CBandedImage& image, int y) {
    return {reinterpret_cast<BgraPixel*>(image.Row(y)), static_cast<size_t>(image.Width())};
}

// The ellipse as another tool would leave it: cut out, but for one wrong pixel in 2000.
CBandedImage MakeCutOut(const CBandedImage& picture) {
    CBandedImage cutOut;
    cutOut.CopyFrom(picture);
    std::mt19937 random(3);
    for (int y = 0; y < cutOut.Height(); ++y) {
        int x = 0;
        for (BgraPixel& pixel : PixelsOfRow(cutOut, y))
            pixel.alpha = IsInsideEllipse(x++, y, cutOut.Width(), cutOut.Height()) != (random() % 2000 == 0) ? 255 : 0;
    }
    return cutOut;
}

template <class Command>
struct Scene {
    explicit Scene(const CBench& bench)
        : picture(MakeEllipsePicture(bench.Width(), bench.Height())),
          background(MakeBackgroundStroke(bench.Width(), bench.Height())),
          foreground(MakeForegroundStroke(bench.Width(), bench.Height())) {
        PrepareCommand(command, picture, picture);
    }

    void BindStrokes() {
        command.Parameters().SetPointer(VectorPointBack, &background);
        command.Parameters().SetPointer(VectorPointFore, &foreground);
    }

    void SelectHalf() { command.SelectionImage() = MakeMarkImage(picture.Width(), picture.Height()); }

    void Measure(const CBench& bench) {
        bench.Measure([&] { RunToEnd(command); });
    }

    CBandedImage picture;
    MarkPointList background;
    MarkPointList foreground;
    Command command;
};

struct FillScene : Scene<CCmdFisher> {
    explicit FillScene(const CBench& bench) : Scene(bench) { BindStrokes(); }

    // Nothing tells the classes apart, so peeling goes on for many rounds, and every colour occurs.
    void UseNoise() {
        std::mt19937 random(4);
        for (int y = 0; y < picture.Height(); ++y)
            std::generate_n(reinterpret_cast<uint32_t*>(picture.Row(y)), picture.Width(),
                            [&] { return random() | 0xFF000000; });
        command.Parameters().SetBool(ComplicatedColor, true);
    }
};

const CBenchCase kFill("fill/defaults", [](CBench& bench) { FillScene(bench).Measure(bench); });

const CBenchCase kFillNoise("fill/complicated colour on noise", [](CBench& bench) {
    FillScene scene(bench);
    scene.UseNoise();
    scene.Measure(bench);
});

const CBenchCase kFillAbort("fill/slowest abort", [](CBench& bench) {
    FillScene scene(bench);
    scene.UseNoise();
    MeasureSlowestAbort(bench, scene.command);
});

struct RefineScene : Scene<CCmdCleanup> {
    explicit RefineScene(const CBench& bench) : Scene(bench) {
        command.InputImage() = MakeCutOut(picture);
        BindStrokes();
    }

    void UseEveryStage() {
        for (const auto& [id, value] : {std::pair{RemoveSpeckle, 30},
                                        {CleanupFillHoles, 30},
                                        {BoundarySmoothing, 3},
                                        {Contract, 2},
                                        {Feathering, 2},
                                        {Contrast, 20}})
            command.Parameters().SetInt(id, value);
    }
};

const CBenchCase kRefine("refine/defaults", [](CBench& bench) { RefineScene(bench).Measure(bench); });

const CBenchCase kRefineAll("refine/every stage", [](CBench& bench) {
    RefineScene scene(bench);
    scene.UseEveryStage();
    scene.Measure(bench);
});

const CBenchCase kRefineAbort("refine/slowest abort", [](CBench& bench) {
    RefineScene scene(bench);
    scene.UseEveryStage();
    scene.SelectHalf();
    MeasureSlowestAbort(bench, scene.command);
});

struct DefringeScene : Scene<CCmdDefringe> {
    // A hard ellipse, with the 50-pixel brush drawn along its edge.
    explicit DefringeScene(const CBench& bench) : Scene(bench) {
        const int width = bench.Width();
        const int height = bench.Height();
        command.InputImage().CopyFrom(picture);
        band.MakeGrey8(width, height);
        CBrushAlpha brush;
        brush.Build(50, 100, 100);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool inside = IsInsideEllipse(x, y, width, height);
                PixelsOfRow(command.InputImage(), y)[x].alpha = inside ? 255 : 0;
                if (inside != IsInsideEllipse(x + 1, y + 1, width, height))
                    StampBrushValue(brush, {x, y}, &band, 255, nullptr, 0);
            }
        }
        command.Parameters().SetPointer(IterAnnotation, &band);
    }

    // The most time and memory that a run can take: marks in two corners make the whole picture the work area.
    void WorkEverywhere() {
        background = {{0, 0}, {picture.Width() - 1, picture.Height() - 1}};
        BindStrokes();
        SelectHalf();
    }

    CBandedImage band;
};

const CBenchCase kDefringe("defringe/50-pixel band", [](CBench& bench) { DefringeScene(bench).Measure(bench); });

const CBenchCase kDefringeAll("defringe/whole picture and a selection", [](CBench& bench) {
    DefringeScene scene(bench);
    scene.WorkEverywhere();
    scene.Measure(bench);
});

const CBenchCase kDefringeAbort("defringe/slowest abort", [](CBench& bench) {
    DefringeScene scene(bench);
    scene.WorkEverywhere();
    MeasureSlowestAbort(bench, scene.command);
});

// The softest brush has the largest mask. Each stamp lands on pixels that are not in the cache.
template <bool Restore>
void MeasureStamps(CBench& bench) {
    const CBandedImage original = MakeEllipsePicture(bench.Width(), bench.Height());
    CBandedImage image = MakeCutOut(original);
    const CBandedImage selection = MakeMarkImage(bench.Width(), bench.Height());
    CBrushAlpha brush;
    brush.Build(300, 0, 50);
    const int margin = brush.Size() / 2;
    std::mt19937 random(5);
    const auto anywhereIn = [&](int side) {
        return margin + static_cast<int>(random() % std::max(side - 2 * margin, 1));
    };
    bench.Measure([&] {
        for (int stamp = 0; stamp < 1000; ++stamp) {
            const POINT centre{anywhereIn(bench.Width()), anywhereIn(bench.Height())};
            if constexpr (Restore)
                RestoreAlphaWithBrush(brush, centre, image, original, &selection);
            else
                EraseAlphaWithBrush(brush, centre, image, &selection);
        }
    });
}

const CBenchCase kErase("brush/1000 erasing stamps of 300 pixels", MeasureStamps<false>);
const CBenchCase kRestore("brush/1000 restoring stamps of 300 pixels", MeasureStamps<true>);

} // namespace
