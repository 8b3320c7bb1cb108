// A recursive Gaussian blur of rows (after Young and van Vliet) whose width changes from pixel to pixel.
// A pixel's index is a squared distance, and stands for a sigma of sqrt(index) / 3 + 0.31.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class CBandedImage;
class CProgressRange;

class CVariableGaussFilter {
public:
    // Only the narrowest blurs are kept in a table: working a wide one out is quicker than fetching it from a large
    // one.
    static constexpr int kTableSize = 64;

    // Blurs every row of `image` in place, each byte of a pixel on its own. The index image has the same size and an
    // int32 for a pixel. Takes one step of `parent`, which may be null. Answers 0, BadArgument or Cancelled.
    int BlurRows(CBandedImage* image, const CBandedImage* indexImage, CProgressRange* parent);

    // Makes ready for rows of `width` pixels with `channels` bytes each.
    void PrepareTables(int width, int channels);
    void FreeTables();

    // Gives an index of the prepared table another sigma.
    void SetCoefficients(double sigma, int index);

    // Filters `count` pixels, at most the prepared width. Source and destination may be one row.
    void FilterRow(const uint8_t* source, uint8_t* destination, const int32_t* indices, int count);

private:
    // Two rows are filtered at once, one in each half of a register. The 32-bit heap aligns to 8 bytes only.
    using Pair __attribute__((vector_size(16), aligned(8))) = double;

    struct Row {
        const uint8_t* source;
        uint8_t* destination;
        const int32_t* indices;
    };

    // The weights of the input and of the three previous outputs. They sum to 1.
    struct Coefficients {
        static Coefficients OfScale(Pair q);
        void CopyHalf(int half, const Coefficients& other);

        Pair gain;
        Pair c1;
        Pair c2;
        Pair c3;
    };

    // One channel's recursion: its three previous outputs.
    struct History {
        Pair Advance(const Coefficients& weights, Pair input);
        void TurnRound(const Coefficients& weights, Pair lastInput);

        Pair last;
        Pair second;
        Pair third;
    };

    struct Column {
        Coefficients weights;
        Pair forward[3]; // the forward pass's output
    };

    void FilterRows(Row upper, Row lower, int count);
    void FindCoefficients(Row upper, Row lower, int count);
    template <int Channels>
    void FilterChannels(Row upper, Row lower, int firstChannel, int count);

    int m_channels = 0;
    std::array<Coefficients, kTableSize> m_table{};
    std::vector<Column> m_columns;
};
