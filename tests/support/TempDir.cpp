/*
 * Makes a temporary folder that could not be created fail the test.
 */
#include "TempDir.h"

#include <gtest/gtest.h>

TempDir::TempDir()
{
    EXPECT_TRUE(m_dir.isValid()) << "cannot make a temporary folder";
}
