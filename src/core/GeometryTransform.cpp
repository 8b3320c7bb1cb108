#include "core/GeometryTransform.h"

#include <algorithm>
#include <cmath>

#include "core/Numeric.h"

namespace {

using enum EMatrixFlags;

constexpr Matrix3x3 kIdentity;
constexpr EMatrixFlags kTranslation = TranslateX | TranslateY;
constexpr double kSingularDeterminant = 1e-32;

const Matrix3x3& OrIdentity(const Matrix3x3* matrix) {
    return matrix != nullptr ? *matrix : kIdentity;
}

Matrix3x3 Translation(double dx, double dy) {
    return {{{{1, 0, dx}, {0, 1, dy}, {0, 0, 1}}}};
}

Matrix3x3 Scaling(double factorX, double factorY) {
    return {{{{factorX, 0, 0}, {0, factorY, 0}, {0, 0, 1}}}};
}

void PreMultiply(Matrix3x3* matrix, const Matrix3x3& left) {
    MultiplyMatrices(matrix, &left, matrix);
}

EMatrixFlags Differences(const Matrix3x3& a, const Matrix3x3& b) {
    constexpr std::array<std::array<EMatrixFlags, 3>, 3> kFlagOfElement{
        {{ScaleX, ShearX, TranslateX}, {ShearY, ScaleY, TranslateY}, {PerspectiveX, PerspectiveY, PerspectiveW}}};
    EMatrixFlags flags = Identity;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column)
            if (!NearlyEqual(a.m[row][column], b.m[row][column]))
                flags = flags | kFlagOfElement[row][column];
    }
    return flags;
}

double ApplyRow(const Matrix3x3& matrix, size_t row, PointD point) {
    return matrix.m[row][0] * point.x + matrix.m[row][1] * point.y + matrix.m[row][2];
}

PointD Project(const Matrix3x3& matrix, PointD point, double w) {
    return {ApplyRow(matrix, 0, point) / w, ApplyRow(matrix, 1, point) / w};
}

double ToSinglePrecision(double value) {
    return static_cast<double>(static_cast<float>(value));
}

template <class Function>
RectD MappedBounds(const RectD& rect, Function mapPoints) {
    std::array<PointD, 4> corners;
    rect.Corners(corners);
    mapPoints(corners);
    RectD bounds;
    PointsBounds(bounds, corners);
    return bounds;
}

} // namespace

EMatrixFlags ClassifyMatrix(const Matrix3x3* matrix) {
    return Differences(OrIdentity(matrix), kIdentity);
}

bool IsAffine(const Matrix3x3* matrix) {
    return !HasAnyFlag(ClassifyMatrix(matrix), PerspectiveX | PerspectiveY | PerspectiveW);
}

bool IsIdentity(const Matrix3x3* matrix) {
    return ClassifyMatrix(matrix) == Identity;
}

bool IsTranslation(const Matrix3x3* matrix) {
    return (ClassifyMatrix(matrix) | kTranslation) == kTranslation;
}

bool MatricesEqual(const Matrix3x3* a, const Matrix3x3* b) {
    return Differences(OrIdentity(a), OrIdentity(b)) == Identity;
}

const Matrix3x3* NullIfIdentity(const Matrix3x3* matrix) {
    return IsIdentity(matrix) ? nullptr : matrix;
}

void CopyMatrix(Matrix3x3* destination, const Matrix3x3* source) {
    if (destination != nullptr)
        *destination = OrIdentity(source);
}

void MultiplyMatrices(Matrix3x3* product, const Matrix3x3* a, const Matrix3x3* b) {
    if (a == nullptr || b == nullptr) {
        CopyMatrix(product, a != nullptr ? a : b);
        return;
    }
    Matrix3x3 result;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            result.m[row][column] =
                a->m[row][0] * b->m[0][column] + a->m[row][1] * b->m[1][column] + a->m[row][2] * b->m[2][column];
        }
    }
    CopyMatrix(product, &result);
}

void MultiplyInPlace(Matrix3x3* matrix, const Matrix3x3* right) {
    MultiplyMatrices(matrix, matrix, right);
}

void PreScale(Matrix3x3* matrix, double factorX, double factorY) {
    PreMultiply(matrix, Scaling(factorX, factorY));
}

void PreRotate(Matrix3x3* matrix, double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    PreMultiply(matrix, {{{{cosine, -sine, 0}, {sine, cosine, 0}, {0, 0, 1}}}});
}

void PreTranslate(Matrix3x3* matrix, double dx, double dy) {
    PreMultiply(matrix, Translation(dx, dy));
}

Matrix3x3 MatrixMinors(const Matrix3x3* matrix) {
    constexpr std::array<std::array<size_t, 2>, 3> kOthers{{{1, 2}, {0, 2}, {0, 1}}};
    const auto& m = OrIdentity(matrix).m;
    Matrix3x3 minors;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto [top, bottom] = kOthers[row];
            const auto [left, right] = kOthers[column];
            minors.m[row][column] = m[top][left] * m[bottom][right] - m[top][right] * m[bottom][left];
        }
    }
    return minors;
}

bool InvertMatrix(const Matrix3x3* matrix, Matrix3x3* inverse) {
    const auto& m = OrIdentity(matrix).m;
    const auto minors = MatrixMinors(matrix).m;
    const double determinant = m[0][0] * minors[0][0] - m[1][0] * minors[1][0] + m[2][0] * minors[2][0];
    if (std::abs(determinant) < kSingularDeterminant)
        return false;
    Matrix3x3 result;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const double sign = (row + column) % 2 == 0 ? 1 : -1;
            result.m[row][column] = sign * minors[column][row] / determinant;
        }
    }
    CopyMatrix(inverse, &result);
    return true;
}

void TransformPoint(const Matrix3x3* matrix, PointD& point) {
    if (matrix != nullptr)
        point = Project(*matrix, point, ApplyRow(*matrix, 2, point));
}

void TransformPoints(const Matrix3x3* matrix, std::span<PointD> points) {
    if (matrix == nullptr)
        return;
    const bool affine = IsAffine(matrix);
    for (PointD& point : points)
        point = affine ? Project(*matrix, point, 1) : Project(*matrix, point, ApplyRow(*matrix, 2, point));
}

void TransformPointsTo(const Matrix3x3* matrix, std::span<PointD> destination, std::span<const PointD> source) {
    CopyPoints(destination, source);
    TransformPoints(matrix, destination.first(std::min(destination.size(), source.size())));
}

RectD TransformRectBounds(const Matrix3x3* matrix, const RectD& rect) {
    if (matrix == nullptr)
        return rect;
    return MappedBounds(rect, [matrix](std::span<PointD> corners) { TransformPoints(matrix, corners); });
}

void TransformRectInPlace(const Matrix3x3* matrix, RectD& rect) {
    rect = TransformRectBounds(matrix, rect);
}

CachedTransform::CachedTransform(const Matrix3x3& matrix) : m_matrix(matrix), m_flags(ClassifyMatrix(&matrix)) {}

void CachedTransform::Compose(const CachedTransform& other) {
    if (m_flags == Identity) {
        Assign(other);
    } else if (HasOnlyFlags(m_flags, kTranslation) && HasOnlyFlags(other.m_flags, kTranslation)) {
        m_matrix.m[0][2] += other.m_matrix.m[0][2];
        m_matrix.m[1][2] += other.m_matrix.m[1][2];
    } else if (other.m_flags != Identity) {
        MultiplyInPlace(&m_matrix, &other.m_matrix);
        m_flags = ClassifyMatrix(&m_matrix);
    }
}

void CachedTransform::Translate(double dx, double dy) {
    Compose(CachedTransform(Translation(dx, dy)));
}

void CachedTransform::Scale(double factorX, double factorY) {
    Compose(CachedTransform(Scaling(factorX, factorY)));
}

void CachedTransform::TransformPoints(std::span<PointD> points) const {
    if (m_flags == Identity)
        return;
    for (PointD& point : points) {
        if (HasOnlyFlags(m_flags, kTranslation)) {
            point = {point.x + m_matrix.m[0][2], point.y + m_matrix.m[1][2]};
        } else {
            const PointD exact = Project(m_matrix, point, ToSinglePrecision(ApplyRow(m_matrix, 2, point)));
            point = {ToSinglePrecision(exact.x), ToSinglePrecision(exact.y)};
        }
    }
}

void CachedTransform::TransformRect(RectD& rect) const {
    if (m_flags != Identity)
        rect = MappedBounds(rect, [this](std::span<PointD> corners) { TransformPoints(corners); });
}
