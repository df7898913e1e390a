#pragma once
// A ruler's picture for its image control.
#include <QImage>

#include "page/Rulers.h"

QImage RulerImage(const Ruler& ruler, const RulerStyle& style);
