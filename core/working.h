// The workings of the sheet's values, by the name window/access/workingtips.cpp includes them
// with: sheet_workings.h says what they are.
#pragma once

#include "sheet_workings.h"
