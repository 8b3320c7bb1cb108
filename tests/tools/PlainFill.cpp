// Magic Fill in its plainest form: one sweep over the whole picture for every step, in the order the steps are
// taken, with nothing found once and reused.
#include <algorithm>
#include <cmath>
#include <optional>

#include "PlainMasks.h"

namespace plain {
namespace {

constexpr int kBins = 1000;
constexpr double kGrey = 0.5773214009544424;

using Vector = std::array<double, 3>; // red, green, blue
using Matrix = std::array<Vector, 3>;

struct Colour {
    int blue, green, red;
    Vector Rgb() const { return {double(red), double(green), double(blue)}; }
};

int BinOf(const Colour& colour, const Vector& axis) {
    const float v = (float(colour.red) * float(axis[0]) + float(colour.green) * float(axis[1])) +
                    float(colour.blue) * float(axis[2]);
    return int(v > 0 ? v + 0.5F : v - 0.5F) + 499;
}

struct Stats {
    std::array<int, kBins> counts{};
    std::array<float, kBins> percent{};
    std::array<float, kBins> cumulative{};
    double mean = 0;
    double sd = 0;
    int lo = 0, med = 0, hi = 0;
};

Stats StatsOf(const std::vector<Colour>& samples, const Vector& axis) {
    Stats s;
    for (const Colour& sample : samples)
        ++s.counts[BinOf(sample, axis)];
    const int total = int(samples.size());
    double sum = 0, squares = 0;
    float running = 0;
    for (int i = 0; i < kBins; ++i) {
        s.percent[i] = float(s.counts[i]) / float(total) * 100.0F;
        running += s.percent[i];
        s.cumulative[i] = running;
        sum += double(i) * s.counts[i];
        squares += double(i) * i * s.counts[i];
        if (s.cumulative[i] < 0.01F)
            s.lo = i;
        if (s.cumulative[i] < 50.0F)
            s.med = i;
        if (s.cumulative[i] < 99.99F)
            s.hi = i;
    }
    if (total > 0) {
        s.mean = sum / total;
        s.sd = std::sqrt(std::abs(squares / total - s.mean * s.mean));
    }
    return s;
}

struct AxisStats {
    Vector axis;
    Stats fore, back;
};

Vector MeanOf(const std::vector<Colour>& samples) {
    Vector sum{};
    for (const Colour& sample : samples) {
        for (int c = 0; c < 3; ++c)
            sum[c] += sample.Rgb()[c];
    }
    for (double& value : sum)
        value /= double(samples.size());
    return sum;
}

Matrix ScatterOf(const std::vector<Colour>& samples, const Vector& mean) {
    Matrix sum{};
    for (const Colour& sample : samples) {
        const Vector x = sample.Rgb();
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                sum[i][j] += (x[i] - mean[i]) * (x[j] - mean[j]);
        }
    }
    for (Vector& row : sum) {
        for (double& value : row)
            value /= double(samples.size());
    }
    return sum;
}

double Det(const Matrix& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

Vector Unit(const Vector& v) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / length, v[1] / length, v[2] / length};
}

// The roots of det(s - l I) = 0, by the trigonometric form of Cardano's method.
Vector Eigenvalues(const Matrix& s) {
    const double trace = s[0][0] + s[1][1] + s[2][2];
    const double q = trace / 3;
    Matrix shifted = s;
    for (int i = 0; i < 3; ++i)
        shifted[i][i] -= q;
    double squares = 0;
    for (const Vector& row : shifted) {
        for (const double value : row)
            squares += value * value;
    }
    const double p = std::sqrt(squares / 6);
    if (p == 0)
        return {q, q, q};
    Matrix b = shifted;
    for (Vector& row : b) {
        for (double& value : row)
            value /= p;
    }
    const double phi = std::acos(std::clamp(Det(b) / 2, -1.0, 1.0)) / 3;
    const double pi = std::acos(-1.0);
    const double first = q + 2 * p * std::cos(phi);
    const double third = q + 2 * p * std::cos(phi + 2 * pi / 3);
    return {first, 3 * q - first - third, third};
}

bool Eigenvector(const Matrix& s, double lambda, Vector& v) {
    Matrix a = s;
    for (int i = 0; i < 3; ++i)
        a[i][i] -= lambda;
    const double c0 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    const double c1 = a[0][0] * a[2][2] - a[0][2] * a[2][0];
    const double c2 = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    const double m0 = std::abs(c0), m1 = std::abs(c1), m2 = std::abs(c2);
    if (m0 >= m1 && m0 >= m2 && m0 > 1e-10)
        v = {1, (a[1][2] * a[2][0] - a[2][2] * a[1][0]) / c0, (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / c0};
    else if (m1 >= m0 && m1 >= m2 && m1 > 1e-10)
        v = {(a[0][2] * a[2][1] - a[2][2] * a[0][1]) / c1, 1, (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / c1};
    else if (m2 >= m0 && m2 >= m1 && m2 > 1e-10)
        v = {(a[0][1] * a[1][2] - a[1][1] * a[0][2]) / c2, (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / c2, 1};
    else
        return false;
    v = Unit(v);
    return true;
}

Vector PrincipalAxis(const Matrix& total, FillPaths& paths) {
    const Vector l = Eigenvalues(total);
    double lambda = 1.0;
    bool single = false;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(l[i]) > std::abs(l[(i + 1) % 3]) && std::abs(l[i]) > std::abs(l[(i + 2) % 3]))
            lambda = l[i], single = true;
    }
    paths.noLargestEigenvalue |= !single;
    Vector p;
    if (!Eigenvector(total, lambda, p))
        p = {kGrey, kGrey, kGrey};
    return p;
}

// The channel pairs of the two-channel forms: red and green, red and blue, green and blue.
constexpr std::array<std::array<int, 2>, 3> kPairs = {{{0, 1}, {0, 2}, {1, 2}}};

Vector FisherAxis(const Matrix& w, const Vector& d, FillPaths& paths) {
    const double full = Det(w);
    std::array<double, 3> pair;
    for (int k = 0; k < 3; ++k) {
        const auto [i, j] = kPairs[k];
        pair[k] = w[i][i] * w[j][j] - w[i][j] * w[j][i];
    }
    int strictlyLargest = -1; // of the pairs, above 0.001
    for (int k = 0; k < 3; ++k) {
        if (pair[k] > pair[(k + 1) % 3] && pair[k] > pair[(k + 2) % 3] && pair[k] > 0.001)
            strictlyLargest = k;
    }
    enum { kFull, kPair, kIdentity } form = kIdentity;
    if (full > 0.001) {
        const bool pairExceeds = std::ranges::any_of(pair, [&](double value) { return value > full; });
        form = pairExceeds && strictlyLargest >= 0 ? kPair : kFull;
    } else if (std::ranges::any_of(pair, [](double value) { return value > 0; }) && strictlyLargest >= 0) {
        form = kPair;
    }
    if (std::trunc(d[0]) == 0 && std::trunc(d[1]) == 0 && std::trunc(d[2]) == 0)
        form = kIdentity;

    Vector v = d;
    if (form == kFull) {
        paths.fullForm = true;
        Matrix adjugate;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
                adjugate[i][j] = w[r0][c0] * w[r1][c1] - w[r0][c1] * w[r1][c0];
            }
        }
        for (int i = 0; i < 3; ++i)
            v[i] = (adjugate[i][0] * d[0] + adjugate[i][1] * d[1] + adjugate[i][2] * d[2]) / full;
    } else if (form == kPair) {
        const auto [i, j] = kPairs[strictlyLargest];
        const double det = pair[strictlyLargest];
        v = {0, 0, 0};
        v[i] = (w[j][j] * d[i] - w[i][j] * d[j]) / det;
        v[j] = (-w[j][i] * d[i] + w[i][i] * d[j]) / det;
        if (v[i] == 0 && v[j] == 0)
            form = kIdentity;
        else
            paths.twoChannelForm = true;
    }
    if (form == kIdentity) {
        paths.identityForm = true;
        v = d;
        if (std::trunc(d[0]) == 0 && std::trunc(d[1]) == 0 && std::trunc(d[2]) == 0)
            v = {1, 1, 1};
    }
    return Unit(v);
}

bool Within(const Stats& inner, const Stats& outer) {
    return outer.lo <= inner.lo && inner.hi <= outer.hi;
}

bool Identical(const Stats& a, const Stats& b) {
    return a.lo == b.lo && a.hi == b.hi;
}

AxisStats ChooseAxis(const std::vector<Colour>& fore, const std::vector<Colour>& back, FillPaths& paths) {
    std::vector<Colour> all = fore;
    all.insert(all.end(), back.begin(), back.end());
    const Vector mF = MeanOf(fore), mB = MeanOf(back), mA = MeanOf(all);
    const Vector d = {mF[0] - mB[0], mF[1] - mB[1], mF[2] - mB[2]};
    const Matrix cF = ScatterOf(fore, mF), cB = ScatterOf(back, mB), total = ScatterOf(all, mA);
    Matrix within;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            within[i][j] = cF[i][j] + cB[i][j];
    }
    const Vector p = PrincipalAxis(total, paths);
    const Vector w = FisherAxis(within, d, paths);
    const AxisStats onP{p, StatsOf(fore, p), StatsOf(back, p)};
    const AxisStats onW{w, StatsOf(fore, w), StatsOf(back, w)};

    const double q = std::abs(onW.fore.mean - onW.back.mean) /
                     std::sqrt(onW.fore.sd * onW.fore.sd + onW.back.sd * onW.back.sd + 0.005);
    const Stats &f = onW.fore, &b = onW.back, &F = onP.fore, &B = onP.back;
    const int g = std::abs(f.med - b.med);
    const int e = (g + std::max(f.hi, b.hi) - std::min(f.lo, b.lo)) / 2;
    const bool doubtful = (Within(B, F) && !Identical(B, F) && (F.hi - B.hi > e || B.lo - F.lo > e)) ||
                          (Within(F, B) && !Identical(F, B) && (B.hi - F.hi > e || F.lo - B.lo > e)) ||
                          (Det(within) < 100 && std::abs(F.med - B.med) > g && g < 50);
    const bool principal = doubtful && q < 2;
    paths.principalAxis |= principal;
    return principal ? onP : onW;
}

bool Overlap(const AxisStats& s) {
    return std::max(s.fore.lo, s.back.lo) <= std::min(s.fore.hi, s.back.hi);
}

struct Curve {
    double lower = 0, upper = 0, crossing = 0.5;
    bool foregroundLower = false;
};

using Table = std::array<float, kBins>;

// A class whose percentages sum to a little more than 100 in single precision can make this 0 / 0; the product
// takes even odds there.
float Share(float part, float whole) {
    return part == 0 && whole == 0 ? 0.5F : part / whole;
}

Table ProbabilityTable(const AxisStats& s, double lower, double upper, bool widened, FillPaths& paths) {
    const Stats &f = s.fore, &b = s.back;
    const int first = int(lower), last = int(upper);
    Table t{};
    for (int i = 0; i < kBins; ++i) {
        if (b.med < f.med)
            t[i] = i < first ? 0.0F : i > last ? 1.0F : Share(f.cumulative[i], f.cumulative[i] + 100 - b.cumulative[i]);
        else if (f.med < b.med)
            t[i] = i < first  ? 1.0F
                   : i > last ? 0.0F
                              : Share(100 - f.cumulative[i], b.cumulative[i] + 100 - f.cumulative[i]);
        else if (widened)
            t[i] = i < first ? 0.0F : i <= upper ? float((i - lower) / (upper - lower)) : 1.0F;
        else if (i < first)
            // Where both classes begin at once, the product takes even odds below; so it does where both end at
            // once, above. Widening by one bin never reaches these bins, so they cannot change a result.
            t[i] = f.lo == b.lo ? 0.5F : f.lo < b.lo ? 1.0F : 0.0F;
        else if (i > last)
            t[i] = f.hi == b.hi ? 0.5F : f.hi < b.hi ? 0.0F : 1.0F;
        else
            t[i] = f.percent[i] + b.percent[i] > 0 ? f.percent[i] / (f.percent[i] + b.percent[i]) : 0.5F;
        t[i] = std::clamp(t[i], 0.000001F, 0.999999F);
    }
    paths.equalMedians |= f.med == b.med;
    return t;
}

Curve Thresholds(const AxisStats& s, FillPaths& paths) {
    const Stats &f = s.fore, &b = s.back;
    const bool overlap = Overlap(s);
    Curve curve{.foregroundLower = f.med < b.med};
    double& lower = curve.lower;
    double& upper = curve.upper;
    bool widened = false;
    if (overlap && b.med < f.med) {
        lower = std::min(b.med + b.sd, double(f.lo)), upper = std::max(double(b.hi), f.med - f.sd);
    } else if (overlap && f.med < b.med) {
        lower = std::min(f.med + f.sd, double(b.lo)), upper = std::max(double(f.hi), b.med - b.sd);
    } else if (overlap) {
        lower = std::min(f.lo, b.lo), upper = std::max(f.hi, b.hi);
        widened = std::trunc(upper - lower) < 1;
        if (widened)
            lower = std::max(lower - 2, 0.0), upper = std::min(upper + 2, 999.0);
    } else if (curve.foregroundLower) {
        lower = f.med + f.sd, upper = b.med - b.sd;
    } else {
        lower = b.med + b.sd, upper = f.med - f.sd;
    }
    paths.disjointRanges |= !overlap;

    double a = 1, bExp = 1;
    if (overlap) {
        const Table t = ProbabilityTable(s, lower, upper, widened, paths);
        if (const double d = upper - lower; 0 < d && d < 3)
            upper += 1, lower -= 1;
        if (-1 < upper - lower && upper - lower < 1)
            upper += 2, lower -= 2;
        const double span = upper - lower;
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (int i = int(lower) + 1; i < upper; ++i) {
            const double u = (i - lower) / span;
            const double x = curve.foregroundLower ? std::log(std::log(1 / (1 - u))) : std::log(std::log(1 / u));
            // Single precision, each logarithm rounded from the double one, as the run-times' float functions differ.
            const float y = float(std::log(-double(float(std::log(double(t[i]))))));
            sx += x, sy += y, sxx += x * x, sxy += x * y;
        }
        const double n = span - 1;
        bExp = (n * sxy - sy * sx) / (n * sxx - sx * sx);
        a = std::exp((sy * sxx - sxy * sx) / (n * sxx - sx * sx));
    }

    int c = int((upper + lower) * 0.5 + 0.5);
    for (int i = int(lower) + 1; i < upper; ++i) {
        const double u = (i - lower) / (upper - lower);
        if (curve.foregroundLower) {
            if (float(std::exp(-std::pow(std::log(1 / (1 - u)), bExp) * a)) >= 0.5F)
                c = i;
        } else if (float(std::exp(-std::pow(std::log(1 / u), bExp) * a)) <= 0.5F) {
            c = i;
        }
    }
    const double relative = (c - lower) / (upper - lower);
    curve.crossing = curve.foregroundLower ? 1 - relative : relative;
    return curve;
}

Table AlphaTable(const Curve& curve, double p) {
    const double m = std::clamp(curve.lower, 0.0, 1000.0), l = std::clamp(curve.upper, 0.0, 1000.0);
    const double k = -std::log(0.5) / std::pow(std::log(1 / curve.crossing), p);
    Table t{};
    for (int i = 0; i < kBins && i <= m; ++i)
        t[i] = curve.foregroundLower ? 1.0F : 0.0F;
    for (int i = int(m) + 1; i < l && i < kBins; ++i) {
        const double u = (i - m) / (l - m);
        t[i] = float(std::exp(-std::pow(std::log(1 / (curve.foregroundLower ? 1 - u : u)), p) * k));
    }
    for (int i = int(l); i < kBins; ++i)
        t[i] = curve.foregroundLower ? 0.0F : 1.0F;
    return t;
}

struct Run {
    std::vector<Colour> colours;
    Plane& alpha;
    Plane work;
    Plane fore, back; // 255 marked and not yet taken, 1 marked and settled, 0 unmarked
    bool complicatedColor;
    FillPaths& paths;

    void Settle(size_t pixel, bool asForeground, int& removed) {
        alpha.bytes[pixel] = asForeground ? 255 : 0;
        work.bytes[pixel] = 0;
        Plane& own = asForeground ? fore : back;
        if (own.bytes[pixel] == 255)
            own.bytes[pixel] = 1, ++removed;
    }

    // The number of samples it removed.
    int Peel(const AxisStats& s) {
        const Stats &f = s.fore, &b = s.back;
        const bool backInside = Within(b, f), foreInside = Within(f, b);
        int removed = 0;
        for (size_t pixel = 0; pixel < colours.size(); ++pixel) {
            if (work.bytes[pixel] != 255)
                continue;
            const int bin = BinOf(colours[pixel], s.axis);
            int verdict = 0; // 1 background, 2 foreground
            if (backInside && !foreInside && (bin < b.lo || bin > b.hi))
                verdict = 2;
            if (foreInside && !backInside && (bin < f.lo || bin > f.hi))
                verdict = 1;
            if (complicatedColor && backInside && foreInside) {
                if (f.percent[bin] > 0 && b.percent[bin] == 0)
                    verdict = 2;
                if (f.percent[bin] == 0 && b.percent[bin] > 0)
                    verdict = 1;
            }
            if (complicatedColor && !backInside && !foreInside) {
                if (b.lo < f.lo && bin < f.lo)
                    verdict = 1;
                if (b.lo < f.lo && bin > b.hi)
                    verdict = 2;
                if (f.lo < b.lo && bin > f.hi)
                    verdict = 1;
                if (f.lo < b.lo && bin < b.lo)
                    verdict = 2;
            }
            if (verdict != 0)
                Settle(pixel, verdict == 2, removed);
        }
        return removed;
    }

    // The statistics of the last iteration, or none when iteration 0 lacks a class.
    std::optional<AxisStats> Iterate() {
        std::optional<AxisStats> last;
        for (int r = 0, passes = 0;; ++r) {
            std::vector<Colour> foreSamples, backSamples;
            for (size_t pixel = 0; pixel < colours.size(); ++pixel) {
                if (work.bytes[pixel] == 255 && fore.bytes[pixel] == 255)
                    foreSamples.push_back(colours[pixel]);
                if (work.bytes[pixel] == 255 && back.bytes[pixel] == 255)
                    backSamples.push_back(colours[pixel]);
            }
            if (foreSamples.empty() || backSamples.empty()) {
                paths.classRunsOut |= r > 0;
                return last;
            }
            const AxisStats s = ChooseAxis(foreSamples, backSamples, paths);
            last = s;
            if (Identical(s.fore, s.back)) {
                paths.identicalRanges = true;
                const int width = s.fore.hi - s.fore.lo;
                if (width > 0 ? std::abs(s.back.med - s.fore.med) / double(width) >= 0.5 : r == 0)
                    return last;
            }
            const int removed = Peel(s);
            paths.peeled |= removed > 0;
            if (removed == 0 || ++passes == 50)
                return last;
        }
    }
};

} // namespace

Plane MagicFill(const CBandedImage& input, const MarkPointList& background, const MarkPointList& foreground,
                const FillOptions& options, FillPaths& paths) {
    const int width = input.Width(), height = input.Height();
    Plane marks(width, height, 128);
    for (const MarkPointList* points : {&background, &foreground}) {
        for (const MarkPoint& point : *points) {
            if (point.IsInside(width, height))
                marks.At(point.x, point.y) = points == &background ? 0 : 255;
        }
    }
    const Plane blue = PlaneOf(input, 0), green = PlaneOf(input, 1), red = PlaneOf(input, 2);
    const Plane inputAlpha = PlaneOf(input, 3);
    Plane alpha = inputAlpha;
    Run run{.colours = {},
            .alpha = alpha,
            .work = Plane(width, height, 255),
            .fore = Plane(width, height),
            .back = Plane(width, height),
            .complicatedColor = options.complicatedColor,
            .paths = paths};
    for (size_t pixel = 0; pixel < marks.bytes.size(); ++pixel) {
        run.colours.push_back({blue.bytes[pixel], green.bytes[pixel], red.bytes[pixel]});
        run.fore.bytes[pixel] = marks.bytes[pixel] == 255 ? 255 : 0;
        run.back.bytes[pixel] = marks.bytes[pixel] == 0 ? 255 : 0;
    }

    const bool anyUnknown = std::ranges::count(marks.bytes, 128) > 0;
    const bool anyMarked = std::ranges::count(marks.bytes, 128) < std::ssize(marks.bytes);
    if (!anyUnknown && anyMarked) {
        paths.direct = true;
        for (size_t pixel = 0; pixel < marks.bytes.size(); ++pixel)
            alpha.bytes[pixel] = std::min(marks.bytes[pixel], inputAlpha.bytes[pixel]);
        return alpha;
    }
    const std::optional<AxisStats> stats = run.Iterate();
    if (!stats) {
        // Without a sample of each kind the product leaves the picture as it is.
        paths.nothingToLearn = true;
        return alpha;
    }
    const Curve curve = Thresholds(*stats, paths);
    const Table table = AlphaTable(curve, options.sharpness / 25.0 + 1.0);
    for (size_t pixel = 0; pixel < marks.bytes.size(); ++pixel) {
        if (run.work.bytes[pixel] == 255)
            alpha.bytes[pixel] = uint8_t(table[BinOf(run.colours[pixel], stats->axis)] * 255.0);
        alpha.bytes[pixel] = std::min(alpha.bytes[pixel], inputAlpha.bytes[pixel]);
    }
    return alpha;
}

} // namespace plain
