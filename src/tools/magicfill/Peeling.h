// Peeling: where the classes overlap on an axis, the colours that only one of them reaches are settled
// outright, and the axis is chosen anew for the samples that remain.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/magicfill/Projection.h"

enum class EVerdict : uint8_t { Undecided, Background, Foreground };

// The rounds of peeling so far. A verdict depends on the colour alone, so the rounds are found on the
// samples, and the picture is gone through once, afterwards.
class CPeeling {
public:
    static constexpr int kMaxRounds = 50;

    CPeeling(std::vector<ColorSample> samples, bool complicatedColor);

    // Whether there is a sample of each class, which PeelRound needs.
    bool HasBothClasses() const;

    // Chooses an axis and peels on it. False when this round was the last.
    bool PeelRound();

    // The statistics of the latest round.
    const AxisStats& Stats() const { return m_stats; }

    bool SettlesAnyColor() const { return !m_rules.empty(); }

    // The verdict of the first round that settles the colour.
    EVerdict Judge(uint8_t blue, uint8_t green, uint8_t red) const;

private:
    struct Rule {
        CProjection projection;
        BinTable<EVerdict> verdicts;
    };

    bool IsStuck() const;
    bool RemoveSettledSamples(const Rule& rule);

    std::vector<ColorSample> m_samples;
    bool m_complicatedColor;
    int m_round = 0;
    AxisStats m_stats;
    std::vector<Rule> m_rules;
};
