#include "tools/magicfill/FisherObj.h"

#include <algorithm>
#include <span>
#include <vector>

#include "commands/Marks.h"
#include "core/color/ColorValue.h"
#include "core/image/RowLock.h"
#include "tools/Pixels.h"
#include "tools/RowLoop.h"
#include "tools/magicfill/Peeling.h"

namespace {

constexpr uint8_t kUndecided = 255;
constexpr uint8_t kSettled = 0;

EVerdict VerdictOfMark(uint8_t mark) {
    switch (static_cast<EMarkValue>(mark)) {
        case EMarkValue::Background: return EVerdict::Background;
        case EMarkValue::Foreground: return EVerdict::Foreground;
        default: return EVerdict::Undecided;
    }
}

struct MarkSurvey {
    std::vector<ColorSample> samples; // in reading order
    bool anyUnknown = false;
};

MarkSurvey SurveyMarks(CProgressRange& progress, const CBandedImage& input, const CBandedImage& marks) {
    MarkSurvey survey;
    const int width = input.Width();
    ForEachRow(&progress, input.Height(), [&](int y) {
        const CRowLock markRow(marks, y);
        const CRowLock inputRow(input, y);
        const uint8_t* rowMarks = markRow.Data();
        for (int x = 0; x < width; ++x) {
            if (rowMarks[x] == MarkByte(EMarkValue::Unknown)) {
                survey.anyUnknown = true;
            } else if (const EVerdict verdict = VerdictOfMark(rowMarks[x]); verdict != EVerdict::Undecided) {
                const BgraPixel pixel = inputRow.Data<BgraPixel>()[x];
                survey.samples.push_back({pixel.blue, pixel.green, pixel.red, verdict == EVerdict::Foreground});
            }
        }
    });
    return survey;
}

// Settles every pixel for which `judge` has a verdict, given the pixel of `evidence` at its place.
template <class Pixel, class Judge>
void Settle(CProgressRange& progress, const CBandedImage& evidence, CBandedImage& output, CBandedImage& work,
            Judge judge) {
    const int width = evidence.Width();
    ForEachRow(&progress, evidence.Height(), [&](int y) {
        const CRowLock evidenceRow(evidence, y);
        const CRowLock outputRow(output, y);
        const CRowLock workRow(work, y);
        const auto* pixels = evidenceRow.Data<const Pixel>();
        auto* results = outputRow.Data<BgraPixel>();
        uint8_t* states = workRow.Data();
        for (int x = 0; x < width; ++x) {
            if (const EVerdict verdict = judge(pixels[x]); verdict != EVerdict::Undecided) {
                results[x].alpha = verdict == EVerdict::Foreground ? 255 : 0;
                states[x] = kSettled;
            }
        }
    });
}

// Nearby pixels of a photograph share their colours, so few of them need to go through the rounds.
class CVerdictCache {
public:
    explicit CVerdictCache(const CPeeling& peeling) : m_peeling(peeling), m_entries(1 << kIndexBits) {}

    EVerdict Judge(BgraPixel pixel) {
        const uint32_t color = pixel.red << 16 | pixel.green << 8 | pixel.blue;
        Entry& entry = m_entries[color * kGoldenRatioHash >> (32 - kIndexBits)];
        if (entry.color != color)
            entry = {color, m_peeling.Judge(pixel.blue, pixel.green, pixel.red)};
        return entry.verdict;
    }

private:
    static constexpr int kIndexBits = 16;
    static constexpr uint32_t kGoldenRatioHash = 0x9E3779B1;

    struct Entry {
        uint32_t color = UINT32_MAX; // none yet
        EVerdict verdict = EVerdict::Undecided;
    };

    const CPeeling& m_peeling;
    std::vector<Entry> m_entries;
};

CErrorRef PeelAllRounds(CProgressRange& parent, CPeeling& peeling) {
    CProgressRange progress(&parent);
    progress.SetStepLength(CPeeling::kMaxRounds);
    for (int round = 1; peeling.PeelRound(); ++round) {
        if (progress.Report(round))
            return ECoreError::Cancelled;
    }
    return {};
}

void LimitAlpha(CProgressRange& progress, const CBandedImage& input, CBandedImage& output) {
    ForEachRow(&progress, input.Height(), [&](int y) {
        const CRowLock inputRow(input, y);
        const CRowLock outputRow(output, y);
        const auto* limit = inputRow.Data<const BgraPixel>();
        for (BgraPixel& pixel : std::span(outputRow.Data<BgraPixel>(), input.Width()))
            pixel.alpha = std::min(pixel.alpha, limit++->alpha);
    });
}

} // namespace

int CFisherObj::Run(CProgressRange* parent, const CBandedImage& input, const CBandedImage& marks,
                    CBandedImage& output) {
    if (m_done)
        return 0;
    CProgressRange progress(parent);
    progress.SetStepCount(3);
    CBandedImage work;
    const CColorValue undecided = CColorValue::FromGrey(kUndecided);
    work.MakeGrey8(input.Width(), input.Height(), &undecided);

    RunDiscriminant(&progress, input, marks, output, work);
    m_done = true;
    if (input.ViewType() == EPixelType::Bgra8) {
        ApplyTransferCurve(&progress, input, output, work);
        LimitAlpha(progress, input, output);
    }
    return 0;
}

void CFisherObj::RunDiscriminant(CProgressRange* parent, const CBandedImage& input, const CBandedImage& marks,
                                 CBandedImage& output, CBandedImage& work) {
    if (input.ViewType() == EPixelType::Bgra8)
        ComputeDiscriminant(parent, input, marks, output, work);
}

CErrorRef CFisherObj::ComputeDiscriminant(CProgressRange* parent, const CBandedImage& input, const CBandedImage& marks,
                                          CBandedImage& output, CBandedImage& work) {
    m_axis = kDefaultAxis;
    m_thresholds = {};
    CProgressRange progress(parent);
    progress.SetStepCount(3);
    return CatchErrors([&]() -> CErrorRef {
        MarkSurvey survey = SurveyMarks(progress, input, marks);
        // Strokes that cover the whole picture say all there is, also when they are of one kind.
        if (!survey.anyUnknown && !survey.samples.empty()) {
            Settle<uint8_t>(progress, marks, output, work, VerdictOfMark);
            return {};
        }
        CPeeling peeling(std::move(survey.samples), m_complicatedColor);
        if (!peeling.HasBothClasses()) {
            work.Fill(CColorValue::FromGrey(kSettled));
            return {};
        }

        PeelAllRounds(progress, peeling);
        m_axis = peeling.Stats().axis;
        m_thresholds = FindThresholds(peeling.Stats());
        if (peeling.SettlesAnyColor()) {
            CVerdictCache cache(peeling);
            Settle<BgraPixel>(progress, input, output, work, [&](BgraPixel pixel) { return cache.Judge(pixel); });
        }
        return {};
    });
}

CErrorRef CFisherObj::ApplyTransferCurve(CProgressRange* parent, const CBandedImage& input, CBandedImage& output,
                                         const CBandedImage& work) const {
    const BinTable<uint8_t> alphas = BuildAlphaTable(m_thresholds, m_curveExponent);
    const CProjection projection(m_axis);
    const int width = input.Width();
    std::vector<int> bins(width);
    return ForEachRow(parent, input.Height(), [&](int y) {
        const CRowLock inputRow(input, y);
        const CRowLock outputRow(output, y);
        const CRowLock workRow(work, y);
        const auto* pixels = inputRow.Data<const BgraPixel>();
        auto* results = outputRow.Data<BgraPixel>();
        const uint8_t* states = workRow.Data();

        // Apart from the look-ups, the projection runs on several pixels at once.
        std::transform(pixels, pixels + width, bins.begin(), [projection](const BgraPixel& pixel) {
            return projection.Bin(pixel.blue, pixel.green, pixel.red);
        });
        for (int x = 0; x < width; ++x) {
            if (states[x] == kUndecided) {
                results[x] = pixels[x];
                results[x].alpha = alphas[bins[x]];
            }
        }
    });
}
