#include "core/ProgressRange.h"

#include "core/Clock.h"

namespace {

constexpr double kSecondsBetweenReports = 0.2;

} // namespace

CProgressRange::CProgressRange(CProgressRange* parent) {
    if (!parent)
        return;
    m_owner = parent->m_owner;
    m_notCancellable = parent->m_notCancellable;
    m_showProgress = parent->m_showProgress;
    m_updateCallback = parent->m_updateCallback;
    m_abortCallback = parent->m_abortCallback;
    m_span = static_cast<int>(parent->m_stepSize);
    m_stepSize = m_span;
    m_base = parent->m_base;
    m_stepLength = parent->m_stepLength;
    m_lastPercent = parent->m_lastPercent;
    m_parent = parent;
    parent->m_child = this;
}

CProgressRange::~CProgressRange() {
    m_parent->SetStep(m_parent->m_step + 1);
    m_parent->m_child = nullptr;
}

void CProgressRange::Reset() {
    m_owner = nullptr;
    m_showProgress = true;
    m_updateCallback = m_abortCallback = nullptr;
    m_parent = this;
    m_stepSize = m_span = m_stepLength = 100;
    m_stepCount = 1;
    m_step = m_position = m_base = m_lastPercent = 0;
}

void CProgressRange::SetStepCount(int count) {
    m_stepCount = count;
    m_stepSize = count > 0 ? static_cast<double>(m_span) / count : 0;
}

void CProgressRange::SetStep(int step) {
    m_position = 0;
    m_base += static_cast<int>(step * m_stepSize) - static_cast<int>(m_step * m_stepSize);
    m_step = step;
}

int CProgressRange::Percent() {
    if (m_stepLength == 0)
        return 0;
    // A position can be a count of pixels, which times 100 outgrows 32 bits.
    m_lastPercent = static_cast<int>(static_cast<int64_t>(m_stepSize) * m_position / m_stepLength + m_base);
    return m_lastPercent;
}

bool CProgressRange::Report(int position) {
    const double now = SecondsNow();
    if (now < m_lastReport + kSecondsBetweenReports)
        return false;
    m_lastReport = now;
    m_position = position;

    if (m_showProgress && m_updateCallback) {
        const int before = m_lastPercent;
        if (Percent() != before)
            return m_updateCallback(*this, now) && !m_notCancellable;
    }
    return !m_notCancellable && m_abortCallback && m_abortCallback(*this, now);
}
