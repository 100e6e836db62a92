/*
 * Declares the number that high.cpp derives from LowValue.
 */
#pragma once

int HighValue();
