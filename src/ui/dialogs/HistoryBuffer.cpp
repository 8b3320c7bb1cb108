#include "ui/dialogs/HistoryBuffer.h"

#include <algorithm>

namespace {

bool ExceedsLimits(uint64_t bytes, const HistoryLimits& limits) {
    if (bytes > limits.byteLimit)
        return true;
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) &&
           static_cast<double>(bytes) > static_cast<double>(status.ullAvailPageFile) * limits.pageFileFraction;
}

} // namespace

uint64_t ImageBytes(const CBandedImage& image) {
    if (!image.IsValid())
        return 0;
    const uint64_t rowBytes = (static_cast<uint64_t>(image.Width()) * image.Type().BitsPerPixel() + 7) / 8;
    return rowBytes * image.Height();
}

void CHistoryBuffer::Init(const HistoryLimits& limits) {
    ClearSlots();
    m_limits = limits;
    m_steps.reserve(limits.capacity + 1); // Push adds before it drops
}

void CHistoryBuffer::Reset(StepPtr step) {
    ClearSlots();
    m_steps.push_back(std::move(step));
}

void CHistoryBuffer::ClearSlots() {
    m_steps.clear();
    m_current = 0;
    m_overflowed = false;
}

int CHistoryBuffer::CountForward() const {
    return std::max(static_cast<int>(m_steps.size()) - 1 - m_current, 0);
}

const HistoryStep* CHistoryBuffer::Back() {
    return CountBack() > 0 ? m_steps[--m_current].get() : nullptr;
}

const HistoryStep* CHistoryBuffer::Forward() {
    return CountForward() > 0 ? m_steps[++m_current].get() : nullptr;
}

CHistoryBuffer::StepPtr CHistoryBuffer::DetachForward() {
    if (CountForward() == 0)
        return nullptr;
    StepPtr step = std::move(m_steps.back());
    m_steps.pop_back();
    return step;
}

CHistoryBuffer::StepPtr CHistoryBuffer::DetachOldest() {
    if (CountBack() == 0)
        return nullptr;
    StepPtr step = std::move(m_steps.front());
    m_steps.erase(m_steps.begin());
    --m_current;
    m_overflowed = true;
    return step;
}

CHistoryBuffer::StepPtr CHistoryBuffer::EvictOldest(uint64_t totalBytes) {
    return ExceedsLimits(totalBytes, m_limits) ? DetachOldest() : nullptr;
}

CHistoryBuffer::StepPtr CHistoryBuffer::Push(StepPtr step) {
    m_steps.push_back(std::move(step));
    m_current = static_cast<int>(m_steps.size()) - 1;
    return m_current >= m_limits.capacity ? DetachOldest() : nullptr;
}
