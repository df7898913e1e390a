#include "output/RenderPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/Cp1252.h"
#include "core/Rounding.h"
#include "core/TimeScale.h"
#include "document/DocumentClock.h"
#include "objects/ObjectGeometry.h"
#include "objects/PageObjects.h"

namespace {

// Far beyond any printed page, yet safe for every sum a canvas forms.
constexpr long double kMaxCoord = 1 << 24;

int Clamped(long double v) { return static_cast<int>(std::nearbyintl(std::clamp(v, -kMaxCoord, kMaxCoord))); }

class PageMap {
 public:
  PageMap(float sx, float sy, int ox, int oy, float zoom) : sx_(sx), sy_(sy), ox_(ox), oy_(oy), zoom_(zoom) {}

  int X(long double x) const { return Clamped(Clamped(x * sx_) - static_cast<long double>(ox_)); }
  int Y(long double y) const { return Clamped(Clamped(y * sy_) - static_cast<long double>(oy_)); }
  TPoint Point(long double x, long double y) const { return {X(x), Y(y)}; }
  TRect Rect(long double left, long double top, long double right, long double bottom) const {
    return {X(left), Y(top), X(right), Y(bottom)};
  }
  // A length from the settings: round(length x ScaleX x Z).
  int Length(long double v) const { return Clamped(v * sx_ * zoom_); }
  // Device pixels for each screen pixel at 100 %.
  double Magnification() const { return static_cast<double>(sx_) * zoom_; }
  float ScaleY() const { return sy_; }

 private:
  float sx_, sy_;
  int ox_, oy_;
  float zoom_;
};

void ResetState(Canvas& c) {
  c.Pen = TPen{};
  c.Brush = TBrush{};
  c.BrushOrigin = {};
  c.Hatch = {};
}

void DrawClockFace(const Document& doc, Canvas& canvas, const PageMap& map, int ppi) {
  const ClockFaceControl face = ClockFaceOf(doc, ppi).Control;
  const ClockFaceInputs in = ClockFaceInputsOf(doc, ppi);
  const int PPW = map.Length(face.PenWidth);

  canvas.Pen = {face.PenColor, PPW, psSolid, pmCopy};
  canvas.Brush = {clWhite, bsSolid};

  const int M = std::max(face.TickLength, face.SecondaryTick);
  const int c = Clamped(static_cast<long double>(M) * doc.ZoomFactor);
  const long double L = face.Left, T = face.Top, W = face.Width, H = face.Height;
  TRect box = c < 1 ? map.Rect(L, T, L + W, T + H)
                    : map.Rect(L + c, T + c, L + W - c - Half(face.PenWidth), T + H - c - Half(face.PenWidth));
  box.left += Half(PPW);
  box.top += Half(PPW);

  const int q = Half(box.right - box.left);
  const int cx = box.left + q;
  const int cy = box.top + Half(box.bottom - box.top);

  // The hatch cells have the size they have on screen at 100 %, enlarged as
  // the page is (1/12 inch on paper), and start at the clock-face control's
  // corner as on screen, wherever the canvas starts.
  canvas.Hatch = HatchCellFor(map.Magnification());
  canvas.BrushOrigin = map.Point(L, T);
  DrawClockWedges(canvas, doc.Table, in.ScaleMultiplier, box, cx, cy, q, in.DividerColor, PPW);

  canvas.Pen = {face.PenColor, PPW, psSolid, pmCopy};
  canvas.Brush = {clWhite, bsClear};
  if (face.PenColor == clNone) return;
  canvas.Ellipse(box);
  // Ticks start one zoomed pixel off the circle and run their own length
  // from there; paper shows the secondary ticks on every scale.
  const int gap = map.Length(1);
  if (face.TickLength != 0) {
    const int r1 = face.TickLength < 0 ? q - gap : q + gap;
    DrawTicks(canvas, PrimaryTickDirections(in.ScaleMultiplier), r1, r1 + map.Length(face.TickLength), cx, cy);
  }
  if (face.SecondaryTick != 0) {
    const int r1 = face.SecondaryTick < 0 ? q - gap : q + gap;
    DrawTicks(canvas, SecondaryTickDirections(), r1, r1 + map.Length(face.SecondaryTick), cx, cy);
  }
}

void DrawPicture(const PictureRecord& p, std::size_t index, Canvas& canvas, const PageMap& map,
                 PagePictures* pictures) {
  if (p.Picture.Class == ImageClass::None) return;
  const long double L = p.Left, T = p.Top;
  const TRect box = map.Rect(L, T, L + p.Width, T + p.Height);
  const CanvasPicture* image = pictures ? pictures->Image(index) : nullptr;
  if (!image) {
    canvas.Brush = {clBlack, bsSolid};
    canvas.FrameRect(box);
    return;
  }
  if (p.Stretch) {
    canvas.StretchDraw(box, *image);
    return;
  }
  // Not stretched: the image at its own size (scaled with the page) at the
  // box's corner or centre, cut to the box.
  const std::int64_t l = p.Left, t = p.Top, w = image->Width(), h = image->Height();
  const std::int64_t il = p.Center ? l + (p.Width - w) / 2 : l, it = p.Center ? t + (p.Height - h) / 2 : t;
  const std::int64_t cl = std::max(il, l), ct = std::max(it, t);
  const std::int64_t cr = std::min(il + w, l + p.Width), cb = std::min(it + h, t + p.Height);
  if (cl >= cr || ct >= cb) return;
  canvas.StretchDrawPart(map.Rect(cl, ct, cr, cb), *image,
                         {Clamped(cl - il), Clamped(ct - it), Clamped(cr - il), Clamped(cb - it)});
}

void DrawLine(const LineRecord& r, Canvas& canvas, const PageMap& map, float zoom, LinePenStyle style) {
  // The kind decides the segment (a horizontal line runs through the middle
  // of its box, and so on); the custom kind keeps its end points.
  const PaintedLine seg = PaintLine(LineShapeOf(r), zoom);
  const long double L = r.Left, T = r.Top;
  const int width = std::clamp(map.Length(r.Pen.Width), 0, kMaxDrawnPenWidth);
  const TPenStyle pen = style == LinePenStyle::Own && r.Pen.Style != psClear ? r.Pen.Style : psSolid;
  if (style == LinePenStyle::Own && r.Pen.Style == psClear) return;
  canvas.Pen = {ResolveColor(r.Pen.Color), width, pen, pmCopy};
  canvas.MoveTo(map.Point(L + seg.From.x, T + seg.From.y));
  canvas.LineTo(map.Point(L + seg.To.x, T + seg.To.y));
}

TFont LabelFont(const FontRecord& f, float scaleY) {
  TFont font;
  if (!f.Name.empty()) font.Name = Cp1252ToUtf8(f.Name);
  font.Height = Clamped(static_cast<long double>(f.Height) * scaleY);
  font.Bold = f.Style & fsBold;
  font.Italic = f.Style & fsItalic;
  font.Underline = f.Style & fsUnderline;
  font.StrikeOut = f.Style & fsStrikeOut;
  font.Color = ResolveColor(f.Color);
  return font;
}

void DrawLabel(const LabelRecord& r, Canvas& canvas, const PageMap& map) {
  canvas.Font = LabelFont(r.Font, map.ScaleY());
  const long double L = r.Left, T = r.Top;
  const TRect frame = map.Rect(L, T, L + r.Width, T + r.Height);
  const TColor background = ResolveColor(r.Color);
  if (background != clNone) {
    canvas.Brush = {background, bsSolid};
    canvas.FillRect(frame);
  }

  // The text sits three zoomed pixels in, below the face's leading; a line
  // is drawn while its top lies inside the box, cut off at one line below.
  const TTextMetric tm = canvas.TextMetrics();
  const int lineHeight = tm.Height + tm.ExternalLeading;
  const int indent = map.Length(3);
  TRect box = frame;
  box.left += indent;
  box.right += indent;
  box.top += tm.ExternalLeading;
  box.bottom += lineHeight;
  // The text is drawn as it stands: an ampersand is a character like any
  // other, never a mnemonic mark; lines break only where the text does.
  canvas.Brush = {clWhite, bsClear};
  long long y = box.top;
  for (const std::string& line : r.Lines) {
    if (lineHeight > 0 && y + lineHeight > box.bottom) break;
    if (!line.empty()) canvas.TextRect(box, box.left, static_cast<int>(y), Cp1252ToUtf8(line));
    y += lineHeight;
    if (lineHeight <= 0) break;
  }

  if (r.BorderStyle == TBorderStyle::bsSingle) {
    canvas.Brush = {clBlack, bsSolid};
    canvas.FrameRect(frame);
  }
}

}  // namespace

TColor ResolveColor(TColor c) {
  if ((c & 0xFF000000u) != 0x80000000u) return c;
  // The standard scheme's colours, by system colour index.
  static constexpr TColor kSystem[] = {
      RGBColor(192, 192, 192), RGBColor(0, 128, 128),   RGBColor(0, 0, 128),     RGBColor(128, 128, 128),
      RGBColor(192, 192, 192), RGBColor(255, 255, 255), RGBColor(0, 0, 0),       RGBColor(0, 0, 0),
      RGBColor(0, 0, 0),       RGBColor(255, 255, 255), RGBColor(192, 192, 192), RGBColor(192, 192, 192),
      RGBColor(128, 128, 128), RGBColor(0, 0, 128),     RGBColor(255, 255, 255), RGBColor(192, 192, 192),
      RGBColor(128, 128, 128), RGBColor(128, 128, 128), RGBColor(0, 0, 0),       RGBColor(192, 192, 192),
      RGBColor(255, 255, 255), RGBColor(0, 0, 0),       RGBColor(192, 192, 192), RGBColor(0, 0, 0),
      RGBColor(255, 255, 225)};
  const std::uint32_t index = c & 0xFFu;
  return index < std::size(kSystem) ? kSystem[index] : clBlack;
}

void RenderPicture(const PictureRecord& picture, std::size_t index, Canvas& canvas, PagePictures* pictures,
                   float scale) {
  ResetState(canvas);
  DrawPicture(picture, index, canvas, PageMap(scale, scale, 0, 0, 1.0f), pictures);
}

void RenderLine(const LineRecord& line, Canvas& canvas, float zoomFactor, LinePenStyle style, float scale) {
  ResetState(canvas);
  DrawLine(line, canvas, PageMap(scale, scale, 0, 0, zoomFactor), zoomFactor, style);
}

void RenderPage(const Document& doc, Canvas& canvas, float ScaleX, float ScaleY, int OriginX, int OriginY,
                const PageRenderSources& sources) {
  const PageMap map(ScaleX, ScaleY, OriginX, OriginY, doc.ZoomFactor);

  ResetState(canvas);
  DrawClockFace(doc, canvas, map, sources.PixelsPerInch);
  for (std::size_t i = 0; i < doc.Pictures.size(); ++i) {
    if (!doc.Pictures[i].Visible) continue;
    ResetState(canvas);
    DrawPicture(doc.Pictures[i], i, canvas, map, sources.Pictures);
  }
  for (const LineRecord& line : doc.Lines) {
    if (!line.Visible) continue;
    ResetState(canvas);
    DrawLine(line, canvas, map, doc.ZoomFactor, LinePenStyle::Solid);
  }
  for (const LabelRecord& label : doc.Labels) {
    if (!label.Visible) continue;
    ResetState(canvas);
    DrawLabel(label, canvas, map);
    ResetState(canvas);
  }
}

bool RenderPageDrawsText(const Document& doc) {
  return std::any_of(doc.Labels.begin(), doc.Labels.end(), [](const LabelRecord& l) { return l.Visible; });
}
