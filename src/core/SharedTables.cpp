#include "core/SharedTables.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

bool g_started = false;
std::array<std::atomic<const void*>, 4> g_supplied{}; // by ESharedTable

void Fill(Div255Table& table) {
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint8_t>((i + 128) / 255);
}

// The generator is private, so that the host's rand() stays as it is.
void Fill(NoiseTable& table) {
    uint32_t state = 1;
    for (auto& row : table) {
        for (uint8_t& value : row) {
            state = state * 214013 + 2531011;
            value = static_cast<uint8_t>((state >> 16 & 0x7FFF) % 254);
        }
    }
}

void Fill(SqrtTable& table) {
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<uint8_t>(std::sqrt(i / 255.0) * 255);
}

void Fill(ReciprocalTable& table) {
    for (uint32_t o = 0; o < 256; ++o) {
        for (uint32_t i = 1; i < 256; ++i)
            table[o][i] = (o * 65536 + i / 2) / i;
    }
}

void Fill(UnpremultiplyTable& table) {
    for (int alpha = 1; alpha < 256; ++alpha) {
        for (int color = 0; color < 256; ++color)
            table[alpha][color] = static_cast<uint8_t>(std::min(255, color * 255 / alpha));
    }
}

// In static storage, so that no table can fail to exist; filled by the first thread that asks.
template <class Table>
const Table& OwnTable() {
    static Table table{};
    [[maybe_unused]] static const bool filled = (Fill(table), true);
    return table;
}

template <class Table>
const Table& SharedTable(ESharedTable which) {
    const void* supplied = g_supplied[static_cast<size_t>(which)];
    return supplied ? *static_cast<const Table*>(supplied) : OwnTable<Table>();
}

} // namespace

ECoreError StartImagingCore(SharedTableSupplier supplier) {
    g_started = g_started || InitSharedTables(supplier);
    return g_started ? ECoreError::None : ECoreError::BadArgument;
}

ECoreError StopImagingCore() {
    if (g_started)
        FreeSharedTables();
    g_started = false;
    return ECoreError::None;
}

bool InitSharedTables(SharedTableSupplier supplier) {
    using enum ESharedTable;
    bool complete = true;
    for (const ESharedTable which : {Noise, Sqrt, Reciprocal, Div255}) {
        const void* table = supplier ? supplier(which) : nullptr;
        g_supplied[static_cast<size_t>(which)] = table;
        complete = complete && (table || !supplier);
    }
    if (!complete)
        FreeSharedTables();
    return complete;
}

bool FreeSharedTables() {
    for (auto& table : g_supplied)
        table = nullptr;
    return true;
}

const Div255Table& GetDiv255Table() {
    return SharedTable<Div255Table>(ESharedTable::Div255);
}

const NoiseTable& GetNoiseTable() {
    return SharedTable<NoiseTable>(ESharedTable::Noise);
}

const SqrtTable& GetSqrtTable() {
    return SharedTable<SqrtTable>(ESharedTable::Sqrt);
}

const ReciprocalTable& GetReciprocalTable() {
    return SharedTable<ReciprocalTable>(ESharedTable::Reciprocal);
}

const UnpremultiplyTable& GetUnpremultiplyTable() {
    return OwnTable<UnpremultiplyTable>();
}
