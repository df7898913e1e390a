#pragma once
// Where a window that another one asked for opens: beside the asker, its
// whole frame (title bar included) inside the screen's free area, so that it
// can always be moved and closed with the mouse.
#include <QMargins>
#include <QRect>
#include <QSize>

// The window's client rectangle. `asker` is the asking window's frame,
// `frame` the decoration around a client area, `available` the screen's free
// area. Right of the asker where the frame fits there, else left of it, else
// as far right as the screen allows; top-aligned with the asker, moved down
// or up into the screen; a window too large for the screen is made smaller.
QRect PlaceBeside(const QRect& asker, QSize size, const QMargins& frame, const QRect& available);
