// How the core reports failure: a shared result that throws itself if nobody reads its code.
//
//     image.Create(w, h, type);                    // a failure is thrown at the semicolon
//     if (image.Create(w, h, type).Failed()) ...   // read, so nothing is thrown
//     if (CErrorRef error = Step(); error.Failed())
//         return error.Code();                     // passed on unread, for the caller to read
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <new>
#include <string_view>

// A result can carry any other 32-bit code too.
enum class ECoreError : int32_t {
    None = 0,
    Cancelled = 100,
    BadArgument = 101,
    OutOfMemory = 102,
    NoData = 110,
    UnsupportedType = 120,
    ResourceMissing = 201,
};

class CErrorResult : public std::exception {
public:
    explicit CErrorResult(ECoreError code) : m_code(code) {}
    // Copies code and text only: the copy is not counted, not heap-owned and never throws itself.
    CErrorResult(const CErrorResult& other);
    CErrorResult& operator=(const CErrorResult&) = delete;

    ECoreError Code() const { return m_code; }
    const char* what() const noexcept override;
    [[noreturn]] virtual void Throw() const;

    // Returns the remaining count. The last release of an unread result throws it.
    int32_t Release();

private:
    friend class CErrorRef;

    ECoreError m_code;
    std::atomic<int32_t> m_refCount = 0;
    bool m_heapOwned = false;
    std::atomic<bool> m_uninspected = false;
    mutable char m_text[512] = {}; // filled by the first what()
};

// Empty on success. Its destructor throws by design: keep it out of containers, std::optional and members.
class CErrorRef {
public:
    CErrorRef() = default;
    // An unread result with the code, or OutOfMemory when even that cannot be allocated.
    CErrorRef(ECoreError code);
    CErrorRef(const CErrorRef& other);
    // Assigning a failure makes it unread again.
    CErrorRef& operator=(const CErrorRef& other);
    ~CErrorRef() noexcept(false) {
        if (m_result)
            m_result->Release();
    }

    static CErrorRef FromCaught(const CErrorResult& caught);

    // Each of these marks the result as read.
    ECoreError Code() const;
    bool Is(ECoreError code) const { return Code() == code; }
    bool Failed() const { return !Is(ECoreError::None); }

private:
    void Hold(CErrorResult* fresh);

    CErrorResult* m_result = nullptr;
};

// Replaces what the handle holds, without throwing the old result.
void CreateError(CErrorRef& handle, ECoreError code);

// Runs an operation that returns a CErrorRef, and reports what it throws in the same way.
template <class Operation>
CErrorRef CatchErrors(Operation&& operation) {
    try {
        return operation();
    } catch (const CErrorResult& caught) {
        return CErrorRef::FromCaught(caught);
    } catch (const std::bad_alloc&) {
        return ECoreError::OutOfMemory;
    }
}

// Error texts are string resources of the first registered module with "CoreErrorCodes" in its name.
void RegisterErrorModule(std::string_view name, HMODULE module);
void UnregisterErrorModule(HMODULE module);
HMODULE FindErrorModule();

// Writes the text for a code, cut to the buffer, and returns its length.
int LoadErrorText(ECoreError code, char* buffer, int size);
