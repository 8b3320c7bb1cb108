// An owner for one reference to a COM-style interface.
#pragma once

#include <utility>

template <class Interface>
class CComRef {
public:
    CComRef() = default;
    // Takes a reference of its own.
    explicit CComRef(Interface* object) : m_object(object) {
        if (m_object)
            m_object->AddRef();
    }
    CComRef(const CComRef& other) : CComRef(other.m_object) {}
    CComRef(CComRef&& other) noexcept : m_object(other.Detach()) {}
    CComRef& operator=(CComRef other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~CComRef() { Reset(); }

    // Takes over the caller's reference.
    static CComRef Adopt(Interface* object) {
        CComRef owner;
        owner.m_object = object;
        return owner;
    }

    Interface* Get() const { return m_object; }
    Interface* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    Interface* Detach() { return std::exchange(m_object, nullptr); }

    void Reset() {
        if (Interface* object = Detach())
            object->Release();
    }

    // For calls that return the interface through a pointer.
    Interface** Put() {
        Reset();
        return &m_object;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

private:
    Interface* m_object = nullptr;
};
