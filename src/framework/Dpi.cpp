#include "framework/Dpi.h"

#include "framework/Drawing.h"

int GetScreenDpi() {
    const CClientDC screen(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    return dpi > 0 ? dpi : kDesignDpi;
}

int ScaleForDpi(int length) {
    return MulDiv(length, GetScreenDpi(), kDesignDpi);
}
