// Makes the module of test pictures the resource module for a scope.
#pragma once

#include "support/WindowTest.h"
#include "ui/pictures/TestPictures.h"

class CTestPicturesScope : public CLanguageModuleScope {
public:
    CTestPicturesScope()
        : CLanguageModuleScope(sizeof(void*) == 8 ? VELTRACE_BINARY_DIR "/test_pictures/Languages_x64/VT_TP_x64.dll"
                                                  : VELTRACE_BINARY_DIR "/test_pictures/Languages/VT_TP.dll") {}
};
