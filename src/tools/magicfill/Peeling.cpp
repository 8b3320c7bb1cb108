#include "tools/magicfill/Peeling.h"

#include <algorithm>
#include <utility>

#include "tools/magicfill/AxisChoice.h"

namespace {

EVerdict ByExclusiveBin(const AxisStats& stats, int bin) {
    const bool inFore = stats.fore.percent[bin] > 0;
    const bool inBack = stats.back.percent[bin] > 0;
    if (inFore == inBack)
        return EVerdict::Undecided;
    return inFore ? EVerdict::Foreground : EVerdict::Background;
}

// Where the ranges are apart, the gap between them goes to the foreground.
EVerdict BySideOfOverlap(const AxisStats& stats, int bin) {
    const ProjectionStats& fore = stats.fore;
    const ProjectionStats& back = stats.back;
    const bool backIsLower = back.lo < fore.lo;
    if (backIsLower ? bin > back.hi : bin < back.lo)
        return EVerdict::Foreground;
    return (backIsLower ? bin < fore.lo : bin > fore.hi) ? EVerdict::Background : EVerdict::Undecided;
}

EVerdict JudgeBin(const AxisStats& stats, int bin, bool complicatedColor) {
    const auto isOutside = [bin](const ProjectionStats& range) { return bin < range.lo || bin > range.hi; };
    if (stats.RangesAreIdentical())
        return complicatedColor ? ByExclusiveBin(stats, bin) : EVerdict::Undecided;
    if (stats.back.LiesWithin(stats.fore))
        return isOutside(stats.back) ? EVerdict::Foreground : EVerdict::Undecided;
    if (stats.fore.LiesWithin(stats.back))
        return isOutside(stats.fore) ? EVerdict::Background : EVerdict::Undecided;
    return complicatedColor ? BySideOfOverlap(stats, bin) : EVerdict::Undecided;
}

} // namespace

CPeeling::CPeeling(std::vector<ColorSample> samples, bool complicatedColor)
    : m_samples(std::move(samples)), m_complicatedColor(complicatedColor) {}

bool CPeeling::HasBothClasses() const {
    return std::ranges::any_of(m_samples, &ColorSample::isForeground) &&
           !std::ranges::all_of(m_samples, &ColorSample::isForeground);
}

bool CPeeling::PeelRound() {
    m_stats = ChooseAxis(m_samples);
    if (IsStuck())
        return false;

    Rule rule{CProjection(m_stats.axis), {}};
    for (int bin = 0; bin < kBinCount; ++bin)
        rule.verdicts[bin] = JudgeBin(m_stats, bin, m_complicatedColor);
    if (rule.verdicts != BinTable<EVerdict>{})
        m_rules.push_back(rule);
    return RemoveSettledSamples(rule) && ++m_round < kMaxRounds && HasBothClasses();
}

EVerdict CPeeling::Judge(uint8_t blue, uint8_t green, uint8_t red) const {
    for (const Rule& rule : m_rules) {
        const EVerdict verdict = rule.verdicts[rule.projection.Bin(blue, green, red)];
        if (verdict != EVerdict::Undecided)
            return verdict;
    }
    return EVerdict::Undecided;
}

// Identical ranges are not peeled when their medians already tell the classes apart, nor when all
// marks fall into one bin from the start.
bool CPeeling::IsStuck() const {
    if (!m_stats.RangesAreIdentical())
        return false;
    const int width = m_stats.fore.hi - m_stats.fore.lo;
    return width > 0 ? 2 * m_stats.MedianGap() >= width : m_round == 0;
}

// Returns whether any sample was settled as its own class, which is what counts as headway.
bool CPeeling::RemoveSettledSamples(const Rule& rule) {
    bool headway = false;
    std::erase_if(m_samples, [&](const ColorSample& sample) {
        const EVerdict verdict = rule.verdicts[rule.projection.Bin(sample)];
        headway |= verdict == (sample.isForeground ? EVerdict::Foreground : EVerdict::Background);
        return verdict != EVerdict::Undecided;
    });
    return headway;
}
