// The 3 x 3 linear algebra of Magic Fill. Indices 0, 1 and 2 stand for red, green and blue.
#pragma once

#include <array>

using DoubleVector = std::array<double, 3>;
using DoubleMatrix = std::array<DoubleVector, 3>;

double Determinant(const DoubleMatrix& m);

// The determinant of the 2 x 2 block of the rows and columns `i` and `j`.
double BlockDeterminant(const DoubleMatrix& m, int i, int j);

// The inverse of `m` times `v`. The matrix must not be singular.
DoubleVector Solve(const DoubleMatrix& m, const DoubleVector& v);

// The same within the block of `i` and `j`; the third component is 0.
DoubleVector SolveBlock(const DoubleMatrix& m, const DoubleVector& v, int i, int j);

// `v`, which must not be zero, at unit length.
DoubleVector Normalised(const DoubleVector& v);

// The eigenvalues of a symmetric matrix, in no particular order.
DoubleVector SymmetricEigenvalues3(const DoubleMatrix& s);

// The unit eigenvector of `lambda`; false when the eigenvalue has no single direction.
bool EigenvectorOfEigenvalue3(const DoubleMatrix& s, double lambda, DoubleVector& eigenvector);
