#pragma once
// The application's database refuses a text longer than its column's declared length and a number with
// more digits than its column's declared precision. The stand-in's tables keep those rules as CHECK
// constraints of their own CREATE TABLE, so they hold wherever and however the tables are stored.

#include <string>

namespace standin {

// The DDL with each CREATE TABLE given a CHECK per column declared VARCHAR2(n), VARCHAR(n), CHAR(n),
// NVARCHAR2(n), NCHAR(n) or NUMBER(p[,s]), calling the routines of RegisterLimitRoutines with the
// column's full name (SCHEMA.TABLE.COLUMN as the statement names the table). Everything else is kept.
std::string WithDeclaredLimits(const std::string& ddl);

}  // namespace standin
