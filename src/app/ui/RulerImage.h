#pragma once
// A ruler's picture for its image control, at the screen's device pixel
// ratio: the ticks and labels are drawn at the screen's own pixels, so the
// text is as sharp as the window's.
#include <QImage>

#include "page/Rulers.h"

QImage RulerImage(const Ruler& ruler, const RulerStyle& style, qreal ratio = 1);
