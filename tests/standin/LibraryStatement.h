#pragma once
// Statements of the library in SQLite's dialect (outer joins written as LEFT JOIN, DECODE as CASE,
// dotted routine calls as their SQLite functions): each must prepare on the stand-in, so every table,
// column and routine it names exists where it names it.

#include "standin/Fixture.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

class LibraryStatement : public ::testing::TestWithParam<const char*> {};
