// A recursive Gaussian blur of rows (after Young and van Vliet) whose width changes from pixel to pixel.
// A pixel's index is a squared distance, and stands for a sigma of sqrt(index) / 3 + 0.31.
#pragma once

#include <cstdint>
#include <vector>

class CBandedImage;
class CProgressRange;

class CVariableGaussFilter {
public:
    // Blurs every row of `image` in place, each byte of a pixel on its own. The index image has the same size and an
    // int32 for a pixel. Takes one step of `parent`, which may be null. Answers 0, BadArgument or Cancelled.
    int BlurRows(CBandedImage* image, const CBandedImage* indexImage, CProgressRange* parent);

    // Makes ready for the rows of an image with `channels` bytes to a pixel.
    void PrepareTables(int width, int height, int channels);
    void FreeTables();

    // Gives an index that the prepared table holds another sigma.
    void SetCoefficients(double sigma, int index);

    // Filters `count` pixels, at most the prepared width. Source and destination may be one row.
    void FilterRow(const uint8_t* source, uint8_t* destination, const int32_t* indices, int count);

private:
    // The weights of the input and of the three previous outputs. They sum to 1.
    struct Coefficients {
        static Coefficients OfSigma(double sigma);

        double Apply(double input, double last, double second, double third) const {
            return gain * input + c1 * last + c2 * second + c3 * third;
        }

        double gain;
        double c1;
        double c2;
        double c3;
    };

    Coefficients CoefficientsOf(uint32_t index) const;
    template <int Channels>
    void FilterChannels(const uint8_t* source, uint8_t* destination, const int32_t* indices, int count);

    int m_channels = 0;
    std::vector<Coefficients> m_table;           // by index, for the small ones
    std::vector<Coefficients> m_rowCoefficients; // by column
    std::vector<double> m_forward;               // the forward pass of the row
};
