#include "core/ErrorResult.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Stands in for every result that cannot be allocated.
CErrorResult& OutOfMemoryResult() {
    static CErrorResult result(ECoreError::OutOfMemory);
    return result;
}

} // namespace

CErrorResult::CErrorResult(const CErrorResult& other) : std::exception(other), m_code(other.m_code) {
    std::memcpy(m_text, other.m_text, sizeof m_text);
}

const char* CErrorResult::what() const noexcept {
    if (m_text[0] == '\0') {
        try {
            LoadErrorText(m_code, m_text, sizeof m_text);
        } catch (...) {
            m_text[0] = '\0';
        }
    }
    return m_text;
}

void CErrorResult::Throw() const {
    throw CErrorResult(*this);
}

int32_t CErrorResult::Release() {
    const int32_t remaining = --m_refCount;
    if (remaining != 0)
        return remaining;
    const std::unique_ptr<CErrorResult> owner(m_heapOwned ? this : nullptr);
    if (m_uninspected && std::uncaught_exceptions() == 0)
        Throw();
    return 0;
}

CErrorRef::CErrorRef(ECoreError code) {
    if (code != ECoreError::None)
        Hold(new (std::nothrow) CErrorResult(code));
}

CErrorRef::CErrorRef(const CErrorRef& other) : m_result(other.m_result) {
    if (m_result)
        ++m_result->m_refCount;
}

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): assigning to itself re-arms, like any assignment
CErrorRef& CErrorRef::operator=(const CErrorRef& other) {
    CErrorRef previous(other);
    std::swap(m_result, previous.m_result);
    if (m_result)
        m_result->m_uninspected = true;
    return *this;
}

CErrorRef CErrorRef::FromCaught(const CErrorResult& caught) {
    CErrorRef handle;
    if (caught.Code() != ECoreError::None)
        handle.Hold(new (std::nothrow) CErrorResult(caught));
    return handle;
}

ECoreError CErrorRef::Code() const {
    if (!m_result)
        return ECoreError::None;
    m_result->m_uninspected = false;
    return m_result->m_code;
}

void CErrorRef::Hold(CErrorResult* fresh) {
    if (fresh)
        fresh->m_heapOwned = true;
    m_result = fresh ? fresh : &OutOfMemoryResult();
    m_result->m_uninspected = true;
    ++m_result->m_refCount;
}

void CreateError(CErrorRef& handle, ECoreError code) {
    handle.Code();
    handle = CErrorRef(code);
}
