#pragma once
// The page tools of the toolbar's first group: what a press on the empty
// page does.
enum class TToolMode { Normal, Label, Bitmap, Line };
