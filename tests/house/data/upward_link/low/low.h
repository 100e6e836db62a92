/*
 * Declares the number that the high folder builds upon.
 */
#pragma once

int LowValue();
