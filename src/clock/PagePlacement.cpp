/*
 * Halves what the control leaves of the page side: (816 - 400) / 2 = 208.
 */
#include "clock/PagePlacement.h"

#include "core/Rounding.h"

int CenteredOffset(int ppi, float inches, float zoom, int width) {
  const long double side = static_cast<long double>(ppi) * inches * zoom;
  return Round((side - width) * 0.5L);
}
