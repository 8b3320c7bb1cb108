// The resources of the module that the tests of pictures and controls load.
#pragma once

#define IDP_TEST_RGBA 1 // 2 x 2; its twin is 4 x 4 and orange, with a last column of invisible green
#define IDP_TEST_RGB 2  // this and the next three are 1 x 2
#define IDP_TEST_GREY 3
#define IDP_TEST_GREY_ALPHA 4
#define IDP_TEST_PALETTE 5 // with a half transparent entry
#define IDP_TEST_ORANGE 6  // 16 x 16, opaque (200, 80, 40)
#define IDP_TEST_BLUE 7    // 16 x 16, opaque (40, 80, 200)
#define IDP_TEST_NOT_PNG 8
#define IDP_TEST_MISSING 9999

#define IDS_TEST_TIP 1
#define IDS_TEST_CAPTION 2
