/*
 * Runs the GoogleTest suite inside a Sandbox that outlives the tests.
 */
#include "tests/support/plain/Sandbox.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    const Sandbox sandbox;
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
