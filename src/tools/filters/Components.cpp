#include "tools/filters/Components.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

#include "commands/Marks.h"
#include "core/ProgressRange.h"
#include "core/image/RowLock.h"
#include "tools/Pixels.h"

namespace {

constexpr int kClassDifference = 255;

// Neighbours of one class within a row. The runs of a row alternate between the classes.
struct Run {
    int32_t end; // exclusive; the run starts where the one before it ends
    int32_t label;
};

// Labels runs rather than pixels, and joins their labels in a union-find forest. A new label is opened where a
// pixel-by-pixel scan would open one, and the larger of two labels survives, which fixes the final numbers.
class CRegions {
public:
    CRegions(const PixelCompareFn& compare, uint8_t threshold) : m_threshold(threshold) {
        const uint8_t zero = 0;
        for (size_t value = 0; value < m_classOf.size(); ++value) {
            const auto byte = static_cast<uint8_t>(value);
            m_classOf[value] = compare(&byte, &zero) != 0;
        }
    }

    // False when cancelled.
    bool Find(CProgressRange* parent, const CBandedImage& image) {
        CProgressRange progress(parent);
        progress.SetStepLength(image.Height() - 1);
        m_rows.resize(image.Height());
        std::vector<Run> scratch(image.Width());
        bool firstClassAbove = false;
        for (int y = 0; y < image.Height(); ++y) {
            if (y > 0 && progress.Report(y))
                return false;
            const CRowLock pixels(image, y);
            const bool firstClass = m_classOf[*pixels.Data()];
            if (y == 0)
                LabelFirstRow(SplitRow(pixels.Data(), scratch));
            else if (m_threshold == 0)
                LabelEachPixel(m_rows[y], image.Width());
            else
                LabelRow(y, SplitRow(pixels.Data(), scratch), firstClass == firstClassAbove);
            firstClassAbove = firstClass;
        }
        NumberRegions();
        return true;
    }

    std::span<const Run> RunsOfRow(int y) const { return m_rows[y]; }
    // Pixels per region.
    std::vector<int32_t>& Counts() { return m_counts; }

private:
    std::span<const Run> SplitRow(const uint8_t* pixels, std::span<Run> runs) const {
        constexpr int kBlock = 8;
        const auto width = static_cast<int>(runs.size());
        size_t count = 0;
        bool lastClass = m_classOf[pixels[0]];
        for (int start = 1; start < width; start += kBlock) {
            const int end = std::min(start + kBlock, width);
            if (end - start == kBlock && std::memcmp(pixels + start, pixels + start - 1, kBlock) == 0)
                continue;
            // Without a branch, which noise would keep mispredicting.
            for (int x = start; x < end; ++x) {
                const bool thisClass = m_classOf[pixels[x]];
                runs[count].end = x;
                count += thisClass != lastClass;
                lastClass = thisClass;
            }
        }
        runs[count].end = width;
        return runs.first(count + 1);
    }

    void LabelFirstRow(std::span<const Run> runs) {
        const bool classesJoin = kClassDifference <= m_threshold;
        for (const Run& run : runs)
            m_rows[0].push_back({run.end, classesJoin && !m_parents.empty() ? 0 : OpenLabel()});
    }

    // No difference is below a threshold of 0.
    void LabelEachPixel(std::vector<Run>& runs, int width) {
        for (int x = 0; x < width; ++x)
            runs.push_back({x + 1, OpenLabel()});
    }

    void LabelRow(int y, std::span<const Run> runs, bool startsLikeAbove) {
        const std::vector<Run>& above = m_rows[y - 1];
        const auto startAbove = [&above](size_t index) { return index == 0 ? 0 : above[index - 1].end; };
        m_rows[y].assign(runs.begin(), runs.end());
        size_t firstTouched = 0;
        size_t parity = startsLikeAbove ? 0 : 1; // of the indices above that have this run's class
        int start = 0;
        for (Run& run : m_rows[y]) {
            while (above[firstTouched].end < start)
                ++firstTouched;
            size_t index = firstTouched + ((firstTouched ^ parity) & 1);
            const bool touchesAtStart = index < above.size() && startAbove(index) <= start + 1;
            run.label = touchesAtStart ? above[index].label : OpenLabel();
            for (index += touchesAtStart ? 2 : 0; index < above.size() && startAbove(index) <= run.end; index += 2)
                run.label = MergeLabels(run.label, above[index].label);
            start = run.end;
            parity ^= 1;
        }
    }

    int32_t OpenLabel() {
        m_parents.push_back(static_cast<int32_t>(m_parents.size()));
        return m_parents.back();
    }

    int32_t RootOf(int32_t label) {
        while (m_parents[label] != label)
            label = m_parents[label] = m_parents[m_parents[label]];
        return label;
    }

    int32_t MergeLabels(int32_t first, int32_t second) {
        const auto [smaller, larger] = std::minmax({RootOf(first), RootOf(second)});
        return m_parents[smaller] = larger;
    }

    // A parent is never smaller than its child, so going down the labels meets every parent's number first.
    void NumberRegions() {
        int32_t count = 0;
        for (size_t label = 0; label < m_parents.size(); ++label)
            count += m_parents[label] == static_cast<int32_t>(label);
        m_counts.assign(count, 0);

        std::vector<int32_t> numbers = std::move(m_parents);
        for (auto label = static_cast<int32_t>(numbers.size()) - 1; label >= 0; --label)
            numbers[label] = numbers[label] == label ? --count : numbers[numbers[label]];

        for (std::vector<Run>& runs : m_rows) {
            int start = 0;
            for (Run& run : runs) {
                run.label = numbers[run.label];
                m_counts[run.label] += run.end - start;
                start = run.end;
            }
        }
    }

    uint8_t m_threshold;
    std::array<bool, 256> m_classOf{};
    std::vector<std::vector<Run>> m_rows;
    std::vector<int32_t> m_parents;
    std::vector<int32_t> m_counts;
};

// Makes the regions that hold such a mark larger than any limit.
void ProtectMarkedRegions(CRegions& regions, const CBandedImage& marks, EMarkValue mark) {
    for (int y = 0; y < marks.Height(); ++y) {
        const CRowLock row(marks, y);
        const Run* run = regions.RunsOfRow(y).data();
        for (int x = 0; const void* found = std::memchr(row.Data() + x, MarkByte(mark), marks.Width() - x);
             x = run->end) {
            while (row.Data() + run->end <= found)
                ++run;
            regions.Counts()[run->label] = INT_MAX;
        }
    }
}

struct RegionFilter {
    const CBandedImage& source;
    CBandedImage& destination;
    const CBandedImage& marks;
    EMarkValue protectingMark;
    int sizeLimit;
    const CBandedImage* fillSource;

    bool HasFittingImages() const {
        const auto fits = [this](const CBandedImage& image, int bitsPerPixel) {
            return image.HasSameSize(source) && image.ViewType().BitsPerPixel() == bitsPerPixel;
        };
        return source.ViewType() == EPixelType::Grey8 && fits(destination, 8) && fits(marks, 8) &&
               (!fillSource || fits(*fillSource, 32));
    }

    // Copies the source, but for the pixels of small regions, which become replace(value, x, fill source's row).
    template <class Replace>
    CErrorRef Apply(CProgressRange* parent, CRegions regions, const Replace& replace) const {
        CProgressRange progress(parent);
        if (!HasFittingImages())
            return ECoreError::BadArgument;
        if (!regions.Find(&progress, source))
            return ECoreError::Cancelled;
        ProtectMarkedRegions(regions, marks, protectingMark);

        const int limit = std::clamp(sizeLimit, 1, INT_MAX - 1);
        const int32_t* counts = regions.Counts().data();
        for (int y = 0; y < source.Height(); ++y) {
            const CRowLock sourceRow(source, y);
            const CRowLock destinationRow(destination, y);
            const CRowLock fillRow(fillSource, y);
            uint8_t* pixels = destinationRow.Data();
            const auto* fill = fillRow.Data<const BgraPixel>();
            if (pixels != sourceRow.Data())
                std::memcpy(pixels, sourceRow.Data(), source.Width());
            int start = 0;
            for (const Run run : regions.RunsOfRow(y)) {
                if (counts[run.label] <= limit) {
                    for (int x = start; x < run.end; ++x)
                        pixels[x] = replace(pixels[x], x, fill);
                }
                start = run.end;
            }
        }
        return {};
    }
};

} // namespace

PixelCompareFn ClassDifferenceAt(int cut) {
    return [cut](const uint8_t* pixel, const uint8_t* neighbour) {
        return (*pixel < cut) == (*neighbour < cut) ? 0 : kClassDifference;
    };
}

void MergeLabels(std::span<int32_t> table, int32_t from, int32_t to, int32_t last) {
    // The labels that `from` leads to, up to a representative or `to`. A cycle ends where it closes.
    std::vector<int32_t> merged;
    for (int32_t label = from; std::ranges::find(merged, label) == merged.end();) {
        merged.push_back(label);
        const int32_t next = table[label];
        if (next == label || next == to)
            break;
        label = next;
    }
    const std::span<int32_t> used = table.first(static_cast<size_t>(last) + 1);
    for (const int32_t label : merged) {
        table[label] = to;
        std::ranges::replace(used, label, to);
    }
}

int LabelComponents(CProgressRange* parent, const CBandedImage& image, std::span<int32_t> labels,
                    const PixelCompareFn& compare, uint8_t threshold, std::vector<int32_t>& counts) {
    CProgressRange progress(parent);
    if (image.ViewType() != EPixelType::Grey8 || labels.size() < static_cast<size_t>(image.Width()) * image.Height())
        return 0;
    CRegions regions(compare, threshold);
    if (!regions.Find(&progress, image)) {
        std::ranges::fill(labels, -1);
        counts.clear();
        return 0;
    }
    auto next = labels.begin();
    for (int y = 0; y < image.Height(); ++y) {
        int start = 0;
        for (const Run& run : regions.RunsOfRow(y)) {
            next = std::fill_n(next, run.end - start, run.label);
            start = run.end;
        }
    }
    counts = std::move(regions.Counts());
    return static_cast<int>(counts.size());
}

CErrorRef RemoveSmallRegions(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination,
                             const CBandedImage& marks, const PixelCompareFn& compare, uint8_t threshold,
                             int sizeLimit) {
    const RegionFilter filter{source, destination, marks, EMarkValue::Foreground, sizeLimit, nullptr};
    return filter.Apply(parent, CRegions(compare, threshold),
                        [threshold](uint8_t value, int /*x*/, const BgraPixel* /*fill*/) -> uint8_t {
                            return value < threshold ? value : 0;
                        });
}

CErrorRef FillSmallHoles(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination,
                         const CBandedImage& marks, const PixelCompareFn& compare, uint8_t threshold, int sizeLimit,
                         const CBandedImage* fillSource) {
    const RegionFilter filter{source, destination, marks, EMarkValue::Background, sizeLimit, fillSource};
    return filter.Apply(parent, CRegions(compare, threshold),
                        [threshold](uint8_t value, int x, const BgraPixel* fill) -> uint8_t {
                            if (value >= threshold)
                                return value;
                            return fill ? fill[x].alpha : 255;
                        });
}
