#pragma once
// The library's statements as it writes them, in the Oracle dialect: each must run through the database
// layer on an empty stand-in, so every table, column and routine it names exists where it names it.

#include "standin/DbFixture.h"

#include <gtest/gtest.h>

class OracleStatement : public ::testing::TestWithParam<const char*> {};
