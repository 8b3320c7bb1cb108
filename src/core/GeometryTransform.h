// Projective transforms of the plane: the plain Matrix3x3, and CachedTransform, which knows when it has little to do.
// Unless a function says otherwise, a null matrix stands for the identity and a null result is not written.
#pragma once

#include <array>
#include <cstdint>

#include "core/Geometry.h"

// (x, y) maps to ((m00 x + m01 y + m02) / w, (m10 x + m11 y + m12) / w), with w = m20 x + m21 y + m22.
struct Matrix3x3 {
    std::array<std::array<double, 3>, 3> m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    void SetIdentity() { *this = {}; }
};

// The elements in which a matrix differs from the identity.
enum class EMatrixFlags : int32_t {
    Identity = 0,
    TranslateX = 0x1,
    TranslateY = 0x2,
    ScaleX = 0x4,
    ScaleY = 0x8,
    ShearX = 0x10,
    ShearY = 0x20,
    PerspectiveX = 0x40,
    PerspectiveY = 0x80,
    PerspectiveW = 0x100,
};

constexpr EMatrixFlags operator|(EMatrixFlags a, EMatrixFlags b) {
    return static_cast<EMatrixFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr bool HasAnyFlag(EMatrixFlags flags, EMatrixFlags mask) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(mask)) != 0;
}

// At least one flag of the mask, and no other.
constexpr bool HasOnlyFlags(EMatrixFlags flags, EMatrixFlags mask) {
    return HasAnyFlag(flags, mask) && (flags | mask) == mask;
}

EMatrixFlags ClassifyMatrix(const Matrix3x3* matrix);
bool IsAffine(const Matrix3x3* matrix);
bool IsIdentity(const Matrix3x3* matrix);
bool IsTranslation(const Matrix3x3* matrix); // the identity is one
bool MatricesEqual(const Matrix3x3* a, const Matrix3x3* b);
const Matrix3x3* NullIfIdentity(const Matrix3x3* matrix);

// A result may be one of the operands.
void CopyMatrix(Matrix3x3* destination, const Matrix3x3* source);
void MultiplyMatrices(Matrix3x3* product, const Matrix3x3* a, const Matrix3x3* b);
void MultiplyInPlace(Matrix3x3* matrix, const Matrix3x3* right);

// These multiply from the left: the new step follows what the matrix already does.
void PreScale(Matrix3x3* matrix, double factorX, double factorY);
void PreRotate(Matrix3x3* matrix, double radians);
void PreTranslate(Matrix3x3* matrix, double dx, double dy);

// Each element's minor, without the cofactor's sign.
Matrix3x3 MatrixMinors(const Matrix3x3* matrix);

// False, with `inverse` left alone, for a singular matrix.
bool InvertMatrix(const Matrix3x3* matrix, Matrix3x3* inverse);

void TransformPoint(const Matrix3x3* matrix, PointD& point);
void TransformPoints(const Matrix3x3* matrix, std::span<PointD> points);
void TransformPointsTo(const Matrix3x3* matrix, std::span<PointD> destination, std::span<const PointD> source);

// The bounds of the mapped corners.
RectD TransformRectBounds(const Matrix3x3* matrix, const RectD& rect);
void TransformRectInPlace(const Matrix3x3* matrix, RectD& rect);

// A matrix with its classification: the identity costs nothing and a translation two additions.
// Any other transform rounds its results to single precision.
class CachedTransform {
public:
    CachedTransform() = default;
    explicit CachedTransform(const Matrix3x3& matrix);

    void SetIdentity() { *this = {}; }
    void Assign(const CachedTransform& other) { *this = other; }

    // These multiply from the right: the new step comes before what the transform already does.
    void Compose(const CachedTransform& other);
    void Translate(double dx, double dy);
    void Scale(double factorX, double factorY);

    void TransformPoints(std::span<PointD> points) const;
    void TransformRect(RectD& rect) const;

private:
    Matrix3x3 m_matrix;
    EMatrixFlags m_flags = EMatrixFlags::Identity;
};
