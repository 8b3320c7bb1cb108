// The stand-in's IUnknown.
#pragma once

#include <windows.h>

#define STDMETHODCALLTYPE

struct GUID {
    uint32_t Data1;
    uint16_t Data2, Data3;
    uint8_t Data4[8];

    bool operator==(const GUID&) const = default;
};
using IID = GUID;
using REFIID = const IID&;

constexpr HRESULT S_OK = 0, E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
constexpr IID IID_IUnknown{0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

struct IUnknown {
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
};
