#pragma once
// What Cancel in the Format Clock dialog puts back: the settings as they were
// when the dialog was shown, kept in single precision.
#include "clock/ClockSettings.h"

// The lengths, the diameter, the position and the line width pass through
// 4-byte floats; the tick lengths then lose their fraction (toward zero).
ClockSettings CancelCopyOf(const ClockSettings& shown);
