// Lookup tables: a costly colour function is sampled once, and rows are then mapped with integer arithmetic.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/color/UserFunctor8.h"

enum class ELutKind : int32_t { Grid = 0, PerChannel = 1 };

// The levels at which CLut8::Rebuild samples.
class VLutNodeLevels {
public:
    virtual uint8_t NodeLevel(int input, int node) const = 0;

protected:
    ~VLutNodeLevels() = default;
};

class CLutBase {
public:
    class CBadCount {};    // a channel count outside 1 to 5, or no such input
    class CBadGridSize {}; // a grid size outside 2 to 256, or a table of 2 GiB or more
    class CNoFunctor {};

    virtual ~CLutBase() = default;

    ELutKind Kind() const { return m_kind; }
    int InputCount() const { return m_inputs; }
    int OutputCount() const { return m_outputs; }

    // Nodes along an input from 0 to 4; 1 for those that the table does not have.
    int GridSize(int input) const;

    // Keeps the first 255 characters.
    void SetName(std::string_view name);
    const std::string& GetName() const { return m_name; }

protected:
    CLutBase(ELutKind kind, int inputs, int outputs, int gridSize);

private:
    ELutKind m_kind;
    int m_inputs;
    int m_outputs;
    std::array<int, kMaxLutChannels> m_gridSize{1, 1, 1, 1, 1};
    std::string m_name;
};

// The functor is not owned. It is called only by the constructors and by Rebuild.
class CLut8 : public CLutBase {
public:
    // One curve for each channel: the functor along the grey axis.
    CLut8(int channels, const VUserFunctor8* functor);

    // The functor on a regular grid, with simplex interpolation between the nodes.
    // A single input always gets a node for every level.
    CLut8(int inputs, int outputs, int gridSize, const VUserFunctor8* functor);

    // Strides are bytes from pixel to pixel; 0 means the channel count.
    void Apply(const uint8_t* in, uint8_t* out, int count, int inStride = 0, int outStride = 0) const;

    // Samples again with the nodes at other levels, unless there is a single input.
    // Apply still takes the nodes for evenly spaced.
    void Rebuild(const VLutNodeLevels& levels);

private:
    struct Run;

    // Where a level lies along an input of the grid.
    struct GridPlace {
        uint16_t node;
        uint16_t weight; // towards the next node, 0 to 256
    };

    void PlaceLevels();
    void Sample(const VLutNodeLevels& levels);
    void SampleCurves(const VLutNodeLevels& levels);
    void SampleGrid(const VLutNodeLevels& levels);

    void ApplyCurves(Run run) const;
    template <int Inputs>
    void ApplyGrid(Run run) const;

    const VUserFunctor8* m_functor;
    std::vector<uint8_t> m_table; // curve after curve, or node after node with input 0 varying fastest
    std::array<GridPlace, 256> m_places{};
    std::array<uint32_t, kMaxLutChannels> m_nodeStride{}; // bytes to the next node along each input
};
