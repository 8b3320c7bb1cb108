#include "tools/magicfill/DoubleMatrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kSmallestUsableCofactor = 1e-10;

// Taking rows and columns cyclically gives the minor its sign.
double Cofactor(const DoubleMatrix& m, int row, int column) {
    const int r1 = (row + 1) % 3;
    const int r2 = (row + 2) % 3;
    const int c1 = (column + 1) % 3;
    const int c2 = (column + 2) % 3;
    return m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1];
}

DoubleMatrix MinusDiagonal(DoubleMatrix m, double value) {
    for (int i = 0; i < 3; ++i)
        m[i][i] -= value;
    return m;
}

} // namespace

double Determinant(const DoubleMatrix& m) {
    return m[0][0] * Cofactor(m, 0, 0) + m[0][1] * Cofactor(m, 0, 1) + m[0][2] * Cofactor(m, 0, 2);
}

double BlockDeterminant(const DoubleMatrix& m, int i, int j) {
    return m[i][i] * m[j][j] - m[i][j] * m[j][i];
}

DoubleVector Solve(const DoubleMatrix& m, const DoubleVector& v) {
    const double determinant = Determinant(m);
    DoubleVector solution{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            solution[row] += Cofactor(m, column, row) / determinant * v[column];
    }
    return solution;
}

DoubleVector SolveBlock(const DoubleMatrix& m, const DoubleVector& v, int i, int j) {
    const double determinant = BlockDeterminant(m, i, j);
    DoubleVector solution{};
    solution[i] = m[j][j] / determinant * v[i] - m[i][j] / determinant * v[j];
    solution[j] = m[i][i] / determinant * v[j] - m[j][i] / determinant * v[i];
    return solution;
}

DoubleVector Normalised(const DoubleVector& v) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / length, v[1] / length, v[2] / length};
}

// Cardano's trigonometric form. Less their mean, the eigenvalues are the roots of
// t^3 - 3 r^2 t - det, which are 2 r cos(angle + k x 120 degrees) with cos(3 angle) = det / (2 r^3).
DoubleVector SymmetricEigenvalues3(const DoubleMatrix& s) {
    const double mean = (s[0][0] + s[1][1] + s[2][2]) / 3;
    const DoubleMatrix centred = MinusDiagonal(s, mean);
    double squares = 0;
    for (const DoubleVector& row : centred)
        squares += row[0] * row[0] + row[1] * row[1] + row[2] * row[2];
    const double radius = std::sqrt(squares / 6);
    const double twiceCube = 2 * radius * radius * radius;
    if (twiceCube == 0)
        return {mean, mean, mean};

    // With a double root, rounding can push the cosine just beyond 1.
    const double angle = std::acos(std::clamp(Determinant(centred) / twiceCube, -1.0, 1.0)) / 3;
    constexpr double kThirdOfTurn = 2 * std::numbers::pi / 3;
    return {mean + 2 * radius * std::cos(angle), mean + 2 * radius * std::cos(angle - kThirdOfTurn),
            mean + 2 * radius * std::cos(angle + kThirdOfTurn)};
}

// Every row of the cofactors of s - lambda I is a multiple of the eigenvector. The one with the
// largest diagonal entry is the most accurate.
bool EigenvectorOfEigenvalue3(const DoubleMatrix& s, double lambda, DoubleVector& eigenvector) {
    const DoubleMatrix a = MinusDiagonal(s, lambda);
    int row = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::abs(Cofactor(a, i, i)) > std::abs(Cofactor(a, row, row)))
            row = i;
    }
    const double pivot = Cofactor(a, row, row);
    if (!(std::abs(pivot) > kSmallestUsableCofactor))
        return false;
    eigenvector = Normalised({Cofactor(a, row, 0) / pivot, Cofactor(a, row, 1) / pivot, Cofactor(a, row, 2) / pivot});
    return true;
}
