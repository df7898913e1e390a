#pragma once
// The page as paper and pictures show it: the clock face, then the visible
// pictures and lines, then the visible labels on top, drawn from a Document
// onto any canvas. A page point (x, y) lands on the canvas at
// (round(x ScaleX) - OriginX, round(y ScaleY) - OriginY); lengths from
// settings (pen widths, tick lengths) become round(length ScaleX zoom).
// Printing, the bitmap export and every picture the command line writes
// come from here.
#include <cstddef>

#include "core/Canvas.h"
#include "document/Document.h"

// Where the page's pictures come from: decoding is the platform's business.
class PagePictures {
 public:
  virtual ~PagePictures() = default;
  // The image of doc.Pictures[index] ready to draw, or null when the
  // picture has none to show (a metafile, data that does not decode): its
  // box is then drawn as a plain frame.
  virtual const CanvasPicture* Image(std::size_t index) = 0;
};

struct PageRenderSources {
  int PixelsPerInch = 96;  // the screen the page's pixel positions were made on
  PagePictures* Pictures = nullptr;
};

void RenderPage(const Document& doc, Canvas& canvas, float ScaleX, float ScaleY, int OriginX, int OriginY,
                const PageRenderSources& sources = {});

// One picture and one line drawn as RenderPage draws them at `scale`, a page
// point (x, y) landing on the canvas at (round(x scale), round(y scale)): the
// screen paints its pictures and lines this way, at its device pixel ratio,
// through an OffsetCanvas for the scroll. Paper draws every line with a solid
// pen; the screen shows the line's own pen style.
enum class LinePenStyle { Solid, Own };
void RenderPicture(const PictureRecord& picture, std::size_t index, Canvas& canvas, PagePictures* pictures,
                   float scale = 1.0f);
void RenderLine(const LineRecord& line, Canvas& canvas, float zoomFactor, LinePenStyle style, float scale = 1.0f);

// A stored colour as drawn: the system colours the records name (clWindow,
// clWindowText, ...) become the standard scheme's colours.
TColor ResolveColor(TColor c);

// Whether RenderPage draws text, and so needs fonts: any visible label does
// (its font's metrics place even an empty one).
bool RenderPageDrawsText(const Document& doc);
