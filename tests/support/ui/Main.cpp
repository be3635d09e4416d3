/*
 * Runs the tests under an offscreen Qt application, created after GoogleMock has taken its flags.
 */
#include "tests/support/ui/OffscreenApplication.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const OffscreenApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
