#include "tools/filters/WindowFilters.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "commands/CommandRunContext.h"
#include "core/ProgressRange.h"
#include "core/image/RowLock.h"
#include "core/image/ViewConverters.h"
#include "tools/filters/AlphaChannel.h"

namespace {

constexpr int kSmallestWindow = 3;
constexpr int kLargestMeanWindow = 31;
constexpr int kLargestDeviationWindow = 101;

// Rows of interleaved channels, and the window that moves over each channel.
struct Layout {
    int width;
    int height;
    int channels;
    int windowWidth;
    int windowHeight;

    int SamplesPerRow() const { return width * channels; }
    int Area() const { return windowWidth * windowHeight; }
    // Mirroring needs half a window within the image.
    bool FitsWindow() const { return windowWidth / 2 < width && windowHeight / 2 < height; }
};

// The sums of the samples (Power 1) or of their squares (Power 2) in the windows of one row.
// They are integers, so the results do not depend on the order of the additions.
template <int Power>
class CWindowSums {
public:
    explicit CWindowSums(const Layout& layout)
        : m_layout(layout),
          m_margin(layout.windowWidth / 2 * layout.channels),
          m_columns(layout.SamplesPerRow() + 2 * m_margin),
          m_windows(layout.SamplesPerRow()) {}

    void MoveDown(const uint8_t* entering, const uint8_t* leaving) {
        ColumnSum* columns = m_columns.data() + m_margin;
        const int count = m_layout.SamplesPerRow();
        for (int i = 0; i < count; ++i)
            columns[i] = static_cast<ColumnSum>(columns[i] + Term(entering[i]) - Term(leaving[i]));
    }

    const int32_t* SumWindows() {
        MirrorMargins();
        if (m_layout.windowWidth == kSmallestWindow)
            AddThreeColumns();
        else
            SlideWindow();
        return m_windows.data();
    }

private:
    // 101 samples fit 16 bits, and 101 x 101 squares 31 bits.
    using ColumnSum = std::conditional_t<Power == 1, uint16_t, int32_t>;

    static int Term(uint8_t sample) { return Power == 1 ? sample : static_cast<uint16_t>(sample * sample); }

    void MirrorMargins() {
        const int channels = m_layout.channels;
        ColumnSum* first = m_columns.data() + m_margin;
        ColumnSum* last = first + m_layout.SamplesPerRow() - channels;
        for (int offset = channels; offset <= m_margin; offset += channels) {
            std::copy_n(first + offset, channels, first - offset);
            std::copy_n(last - offset, channels, last + offset);
        }
    }

    // The commonest window, in a form that the compiler vectorises.
    void AddThreeColumns() {
        const ColumnSum* left = m_columns.data();
        const ColumnSum* middle = left + m_layout.channels;
        const ColumnSum* right = middle + m_layout.channels;
        for (int32_t& sum : m_windows)
            sum = *left++ + *middle++ + *right++;
    }

    void SlideWindow() {
        const ptrdiff_t channels = m_layout.channels;
        const ptrdiff_t count = m_layout.SamplesPerRow();
        const ColumnSum* left = m_columns.data();
        const ColumnSum* right = left + 2 * m_margin;
        int32_t* windows = m_windows.data();
        for (ptrdiff_t channel = 0; channel < channels; ++channel) {
            int32_t sum = 0;
            for (ptrdiff_t i = channel; i < right - left; i += channels)
                sum += left[i];
            for (ptrdiff_t i = channel; i < count; i += channels) {
                windows[i] = sum + right[i];
                sum += right[i] - left[i];
            }
        }
    }

    Layout m_layout;
    int m_margin; // mirrored samples on either side of m_columns
    std::vector<ColumnSum> m_columns;
    std::vector<int32_t> m_windows;
};

class CMean {
public:
    explicit CMean(const Layout& layout) : m_sums(layout), m_area(static_cast<float>(layout.Area())) {}

    void MoveDown(const uint8_t* entering, const uint8_t* leaving) { m_sums.MoveDown(entering, leaving); }

    // The area is odd, so a mean is at least 0.5 / area from a tie, which is more than the floats' error.
    void Evaluate(std::span<uint8_t> results) {
        const int32_t* sums = m_sums.SumWindows();
        const float half = m_area / 2;
        const float scale = 1 / m_area;
        for (uint8_t& result : results)
            result = static_cast<uint8_t>(static_cast<int32_t>((static_cast<float>(*sums++) + half) * scale));
    }

private:
    CWindowSums<1> m_sums;
    float m_area;
};

// The rounded deviation reaches k when 4 x variance reaches (2k - 1)^2, so that number's whole part decides.
class CDeviation {
public:
    explicit CDeviation(const Layout& layout)
        : m_sums(layout), m_squares(layout), m_area(layout.Area()), m_variances(layout.SamplesPerRow()) {
        for (int level = 0; level <= kLargestDeviation; ++level)
            m_deviationOf.resize((2 * level + 1) * (2 * level + 1), static_cast<uint8_t>(level));
    }

    void MoveDown(const uint8_t* entering, const uint8_t* leaving) {
        m_sums.MoveDown(entering, leaving);
        m_squares.MoveDown(entering, leaving);
    }

    void Evaluate(std::span<uint8_t> results) {
        const int32_t* sums = m_sums.SumWindows();
        const int32_t* squares = m_squares.SumWindows();
        const double area = m_area;
        const double scale = 4 / (area * area);
        for (int32_t& variance : m_variances) {
            const double sum = *sums++;
            // The products are exact, and (4 x variance) never equals one of the odd squares.
            variance = static_cast<int32_t>((area * *squares++ - sum * sum) * scale);
        }
        std::ranges::transform(m_variances, results.begin(),
                               [table = m_deviationOf.data()](int32_t variance) { return table[variance]; });
    }

private:
    static constexpr int kLargestDeviation = 128;

    CWindowSums<1> m_sums;
    CWindowSums<2> m_squares;
    int m_area;
    std::vector<int32_t> m_variances; // times 4
    std::vector<uint8_t> m_deviationOf;
};

Layout LayoutOf(const CBandedImage& image, int window) {
    return {image.Width(), image.Height(), image.ViewType().SamplesPerPixel(), window, window};
}

using ReadRow = std::function<void(int y, uint8_t* samples)>;
using WriteRow = std::function<void(int y, const uint8_t* samples)>;

// Reads every row once, before it writes that row, and keeps only the rows that the window covers.
template <class Statistic>
int FilterRows(const Layout& layout, const ReadRow& read, const WriteRow& write, CProgressRange* parent) {
    const int half = layout.windowHeight / 2;
    if (!layout.FitsWindow())
        return ToCode(ECoreError::BadArgument);
    CProgressRange progress(parent);
    progress.SetStepLength(layout.height);

    BytePlane ring(layout.windowHeight + 1, layout.SamplesPerRow());
    const auto rowAt = [&ring, last = layout.height - 1](int y) {
        return ring.Row((y > last ? 2 * last - y : std::abs(y)) % ring.Rows()).data();
    };
    std::vector<uint8_t> results(layout.SamplesPerRow());
    Statistic statistic(layout);

    for (int y = 0; y <= half; ++y)
        read(y, rowAt(y));
    for (int y = -half; y <= half; ++y)
        statistic.MoveDown(rowAt(y), results.data()); // still zeros: nothing leaves
    for (int y = 0; y < layout.height; ++y) {
        if (y > 0) {
            if (y + half < layout.height)
                read(y + half, rowAt(y + half));
            statistic.MoveDown(rowAt(y + half), rowAt(y - half - 1));
        }
        statistic.Evaluate(results);
        write(y, results.data());
        if (y > 0 && progress.Report(y + 1))
            return ToCode(ECoreError::Cancelled);
    }
    return ToCode(ECoreError::None);
}

template <class Statistic>
BytePlane FilterPlane(int windowWidth, int windowHeight, const BytePlane& source, int& status, CProgressRange* parent) {
    BytePlane result(source.Rows(), source.Width());
    status = FilterRows<Statistic>(
        {source.Width(), source.Rows(), 1, windowWidth, windowHeight},
        [&](int y, uint8_t* samples) { std::ranges::copy(source.Row(y), samples); },
        [&](int y, const uint8_t* samples) { std::copy_n(samples, result.Width(), result.Row(y).data()); }, parent);
    return result;
}

template <int Samples>
void CopyPixels(uint8_t* destination, const uint8_t* source, int count) {
    std::memcpy(destination, source, static_cast<size_t>(count) * Samples);
}

// How the pixels of a type become the samples that are filtered, and back.
struct PixelForm {
    EPixelType type;
    void (*toSamples)(uint8_t* samples, const uint8_t* pixels, int count);
    void (*toPixels)(uint8_t* pixels, const uint8_t* samples, int count);
};

constexpr PixelForm kGrey{EPixelType::Grey8, CopyPixels<1>, CopyPixels<1>};
constexpr PixelForm kGreyAlpha{EPixelType::GreyAlpha8, PremultiplyPixels<2>, UnpremultiplyPixels<2>};
constexpr PixelForm kColor{EPixelType::Bgr8, CopyPixels<3>, CopyPixels<3>};
constexpr PixelForm kColorAlpha{EPixelType::Bgra8, PremultiplyPixels<4>, UnpremultiplyPixels<4>};

template <class Statistic>
int FilterImage(const PixelForm& form, const CBandedImage& source, CBandedImage& destination, int window,
                CProgressRange* parent) {
    if (source.ViewType() != form.type || destination.ViewType() != form.type || !source.HasSameSize(destination))
        return ToCode(ECoreError::BadArgument);
    const int width = source.Width();
    return FilterRows<Statistic>(
        LayoutOf(source, window),
        [&](int y, uint8_t* samples) { form.toSamples(samples, CRowLock(source, y).Data(), width); },
        [&](int y, const uint8_t* samples) { form.toPixels(CRowLock(destination, y).Data(), samples, width); }, parent);
}

template <class Statistic>
CErrorRef FilterByType(const CBandedImage& source, CBandedImage& destination, int window, CProgressRange& progress) {
    if (!LayoutOf(source, window).FitsWindow())
        return {};
    for (const PixelForm& form : {kGrey, kGreyAlpha, kColor, kColorAlpha}) {
        if (source.ViewType() == form.type)
            return static_cast<ECoreError>(FilterImage<Statistic>(form, source, destination, window, &progress));
    }
    return ECoreError::BadArgument;
}

int OddWindow(int window, int largest) {
    return std::clamp(window, kSmallestWindow, largest) | 1;
}

} // namespace

CErrorRef BoxMeanFilter(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination, int& window) {
    CProgressRange progress(parent);
    window = OddWindow(window, kLargestMeanWindow);
    if (!destination.IsValid())
        destination.CopyFrom(source);
    return FilterByType<CMean>(source, destination, window, progress);
}

CErrorRef LocalDeviationFilter(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination,
                               int& window) {
    CProgressRange progress(parent);
    window = OddWindow(window, kLargestDeviationWindow);
    destination.CopyFrom(source);
    CBandedImage filtered = destination.Type() == EPixelType::Bgra8 && !destination.HasView()
                                ? ChannelOf(destination, EChannel::ColorNoAlpha, EViewAccess::AccessReadWrite)
                                : destination;
    return FilterByType<CDeviation>(filtered, filtered, window, progress);
}

BytePlane LargestLocalDeviation(CProgressRange* parent, const CBandedImage& source, int window) {
    CProgressRange progress(parent);
    if (source.ViewType() != kColor.type)
        throw CErrorResult(ECoreError::BadArgument);
    const Layout layout = LayoutOf(source, OddWindow(window, kLargestDeviationWindow));
    BytePlane largest(layout.height, layout.width);
    const auto read = [&](int y, uint8_t* samples) {
        kColor.toSamples(samples, CRowLock(source, y).Data(), layout.width);
    };
    const auto write = [&](int y, const uint8_t* samples) {
        for (uint8_t& sample : largest.Row(y)) {
            sample = std::max(std::max(samples[0], samples[1]), samples[2]);
            samples += 3;
        }
    };
    if (!layout.FitsWindow())
        for (int y = 0; y < layout.height; ++y)
            write(y, CRowLock(source, y).Data());
    else
        ThrowIfFailed(FilterRows<CDeviation>(layout, read, write, &progress));
    return largest;
}

int BoxMeanGrey(const CBandedImage& source, CBandedImage& destination, int window, CProgressRange* parent) {
    return FilterImage<CMean>(kGrey, source, destination, window, parent);
}

int BoxMeanRgb(const CBandedImage& source, CBandedImage& destination, int window, CProgressRange* parent) {
    return FilterImage<CMean>(kColor, source, destination, window, parent);
}

int LocalDeviationGrey(const CBandedImage& source, CBandedImage& destination, int window, CProgressRange* parent) {
    return FilterImage<CDeviation>(kGrey, source, destination, window, parent);
}

int LocalDeviationRgb(const CBandedImage& source, CBandedImage& destination, int window, CProgressRange* parent) {
    return FilterImage<CDeviation>(kColor, source, destination, window, parent);
}

BytePlane BoxMeanPlane(int windowWidth, int windowHeight, const BytePlane& source, int& status,
                       CProgressRange* parent) {
    return FilterPlane<CMean>(windowWidth, windowHeight, source, status, parent);
}

BytePlane LocalDeviationPlane(int windowWidth, int windowHeight, const BytePlane& source, int& status,
                              CProgressRange* parent) {
    return FilterPlane<CDeviation>(windowWidth, windowHeight, source, status, parent);
}
