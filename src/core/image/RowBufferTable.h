// The buffers of the rows that are locked through a view. One is kept for reuse, so a loop over
// the rows allocates once.
#pragma once

#include <memory>
#include <new>
#include <utility>

#include "core/memory/Bytes.h"

struct RowBufferEntry {
    UniqueBytes buffer; // null while the row is not locked
    int64_t capacity = 0;
    int first = 0; // the pixels that were asked for
    int count = 0;
    int useCount = 0;
};

class CRowBufferTable {
public:
    // Null when memory is short.
    static std::unique_ptr<CRowBufferTable> Make(int rows) {
        std::unique_ptr<CRowBufferTable> table(new (std::nothrow) CRowBufferTable);
        if (table)
            table->m_entries.reset(new (std::nothrow) RowBufferEntry[rows]);
        return table && table->m_entries ? std::move(table) : nullptr;
    }

    RowBufferEntry& Entry(int row) { return m_entries[row]; }

    bool GiveBuffer(RowBufferEntry& entry, int64_t size) {
        if (m_spare.buffer && m_spare.capacity >= size)
            entry = std::exchange(m_spare, {});
        else
            entry = {UniqueBytes(AllocBytes(size)), size};
        return entry.buffer != nullptr;
    }

    void TakeBuffer(RowBufferEntry& entry) {
        if (entry.capacity > m_spare.capacity)
            std::swap(entry, m_spare);
        entry = {};
    }

    void FreeSpare() { m_spare = {}; }

private:
    std::unique_ptr<RowBufferEntry[]> m_entries;
    RowBufferEntry m_spare;
};
