#pragma once
// Where a square control sits when it is centred on the page.

// The left (or top) of a control `width` pixels wide centred on a page side
// of `inches` at `ppi` screen pixels per inch and `zoom`: rounded, halves to
// even, with the product formed in extended precision.
int CenteredOffset(int ppi, float inches, float zoom, int width);
