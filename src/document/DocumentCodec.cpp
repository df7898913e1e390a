/*
 * Turns a file's bytes into a Document and back. Both directions walk the same field order (fixed
 * part, labels, pictures, lines, rows), so a change to one side needs the same change on the
 * other. The readers share one ByteReader that moves forward as they go, and throw
 * DocumentFormatError on a bad field; Decode catches it and returns a result with no document.
 */
#include "document/DocumentCodec.h"

#include <bit>
#include <cmath>

#include "document/ByteIO.h"
#include "document/ComponentRecord.h"
#include "document/Extended80.h"

namespace {

ExtendedBytes ReadExtendedBytes(ByteReader& in, const char* what) {
  const std::string_view b = in.Bytes(10, what);
  ExtendedBytes out;
  for (int i = 0; i < 10; ++i) out[i] = static_cast<std::uint8_t>(b[i]);
  return out;
}

void WriteExtendedBytes(ByteWriter& out, const ExtendedBytes& b) {
  for (std::uint8_t byte : b) out.U8(byte);
}

Extended ReadExtended(ByteReader& in, const char* what) {
  // The offset is taken before the read, so that an error names the field's first byte and not the
  // one after it.
  const std::size_t at = in.Offset();
  const std::optional<Extended> v = ExtendedFromBytes(ReadExtendedBytes(in, what));
  if (!v || !std::isfinite(*v)) ByteReader::Fail(at, std::string(what) + " is not a finite number");
  return *v;
}

// The file holds the page size in ten bytes but the document keeps a float, so a finite value too
// large for a float is refused here, where ReadExtended would accept it.
float ReadPageLength(ByteReader& in, const char* what) {
  const std::size_t at = in.Offset();
  const std::optional<float> v = ExtendedBytesToFloat(ReadExtendedBytes(in, what));
  if (!v || !std::isfinite(*v))
    ByteReader::Fail(at, std::string(what) + " is not a finite number within a float's range");
  return *v;
}

bool ReadFlag(ByteReader& in, const char* what) {
  const std::size_t at = in.Offset();
  const std::uint8_t b = in.U8(what);
  if (b > 1) ByteReader::Fail(at, std::string(what) + " is neither 0 nor 1");
  return b == 1;
}

void ReadFixedPart(ByteReader& in, Document& doc, DocumentDecodeError& error) {
  doc.ZoomFactor = std::bit_cast<float>(in.U32("the zoom"));
  // Copied out before the next field is read, so that a failure anywhere later still leaves the
  // zoom in the error.
  error.Zoom = doc.ZoomFactor;
  doc.Page.Width = ReadPageLength(in, "the page width");
  doc.Page.Height = ReadPageLength(in, "the page height");
  doc.Page.Orientation = in.I32("the print orientation");
  ClockSettings& c = doc.Clock;
  c.ClockColor = in.I32("the clock colour");
  c.PieDivider = in.I32("the divider colour");
  c.ClockLineWidth = ReadExtended(in, "the clock line width");
  c.TickLength = ReadExtended(in, "the tick length");
  c.SecondaryTick = ReadExtended(in, "the secondary tick length");
  c.Diameter = ReadExtended(in, "the diameter");
  // The placement and scale flags are the states of two groups of choice
  // buttons, applied in file order: a set flag chooses its button and clears
  // the others of its group, a clear flag clears only its own.
  const bool center = ReadFlag(in, "the Center flag");
  const bool custom = ReadFlag(in, "the Custom flag");
  c.Custom = custom;
  // Custom comes second and wins: Center and Custom read as 1, 1 give Custom alone, 1, 0 give
  // Center, and 0, 0 give neither.
  c.Center = center && !custom;
  c.Left = ReadExtended(in, "the clock's left position");
  c.Top = ReadExtended(in, "the clock's top position");
  // This flag must be read to keep the position and to check its byte, but it does not affect the
  // scale: 1, 1, 0 gives tsHourMin, while 1, 0, 0 and 0, 0, 0 both give tsMinSec.
  const bool minSec = ReadFlag(in, "the minute-second flag");
  const bool hourMin = ReadFlag(in, "the hour-minute flag");
  const bool hour24 = ReadFlag(in, "the 24-hour flag");
  // With no flag set no button is chosen; a Document always has a scale, and
  // the first one is what the stored defaults fall back to as well.
  c.Scale = hour24 ? ts24Hour : hourMin ? tsHourMin : tsMinSec;
  (void)minSec;
}

// A count that the rest of the file could hold, each item taking at least
// minItemSize bytes; checked before anything is reserved for the items.
std::size_t ReadCount(ByteReader& in, std::size_t minItemSize, const char* what) {
  const std::size_t at = in.Offset();
  const std::int32_t n = in.I32(what);
  if (n < 0) ByteReader::Fail(at, std::string(what) + " is negative");
  // Dividing what remains avoids a product that could overflow. With 1000 bytes left and 127-byte
  // rows, 1000 / 127 is 7, so a count of 7 passes and 8 fails.
  if (static_cast<std::size_t>(n) > in.Remaining() / minItemSize)
    ByteReader::Fail(at, std::string(what) + " " + std::to_string(n) + " is more than the rest of the file holds");
  return static_cast<std::size_t>(n);
}

template <class Record>
void ReadSection(ByteReader& in, std::vector<Record>& records, const char* what) {
  const std::size_t n = ReadCount(in, kMinComponentRecordSize, what);
  records.reserve(n);
  // Each record is built with its defaults in place before it is read, because ReadComponentRecord
  // leaves unnamed properties as it finds them.
  for (std::size_t i = 0; i < n; ++i) ReadComponentRecord(in, records.emplace_back());
}

template <size_t Capacity>
void ReadRowText(ByteReader& in, ShortText<Capacity>& text, const char* what) {
  const std::size_t at = in.Offset();
  // The whole field is taken whatever the length byte says, so the next field starts at the right
  // place; bytes after the text are dropped.
  const std::string_view field = in.Bytes(Capacity + 1, what);
  // A plain char may be signed; the cast makes byte 200 a length of 200 and not -56.
  const auto length = static_cast<std::uint8_t>(field[0]);
  if (length > Capacity)
    ByteReader::Fail(at, std::string(what) + " length " + std::to_string(length) + " is more than its field holds");
  text = field.substr(1, length);
}

TBrush ReadRowBrush(ByteReader& in, const char* what) {
  TBrush b;
  b.Color = in.U32(what);
  // Taken after the colour's four bytes, so that a bad style is reported at its own byte. The
  // check has to come before the cast to the enum.
  const std::size_t at = in.Offset();
  const std::uint8_t style = in.U8(what);
  if (style > bsDiagCross)
    ByteReader::Fail(at, std::string(what) + " style " + std::to_string(style) + " is not 0 to 7");
  b.Style = static_cast<TBrushStyle>(style);
  return b;
}

void ReadRows(ByteReader& in, EventTable& table) {
  const std::size_t n = ReadCount(in, kRowRecordSize, "the row count");
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t at = in.Offset();
    const std::int32_t number = in.I32("a row record");
    if (!EventTable::IsRowNumber(number))
      ByteReader::Fail(at, "row number " + std::to_string(number) + " is not 1 to 180");
    EventRow row;
    ReadRowText(in, row.Start, "a row's start time");
    ReadRowText(in, row.Stop, "a row's stop time");
    ReadRowText(in, row.Event, "a row's event text");
    row.Foreground = ReadRowBrush(in, "a row's foreground");
    row.Background = ReadRowBrush(in, "a row's background");
    // The stored number decides the slot, so records may come in any order and leave gaps. When a
    // number occurs twice, the later record replaces the earlier one.
    table.Row(number) = std::move(row);
  }
}

template <size_t Capacity>
void WriteRowText(ByteWriter& out, const ShortText<Capacity>& text) {
  // Zeros fill the field to Capacity + 1 bytes, the size ReadRowText takes. With a Capacity of 10,
  // a four-character text becomes the byte 4, the text and six zeros.
  out.U8(static_cast<std::uint8_t>(text.size()));
  out.Raw(text.str());
  out.Zeros(Capacity - text.size());
}

void WriteRows(ByteWriter& out, const EventTable& table) {
  const std::size_t countAt = out.Size();
  // The count is not known until the empty rows have been skipped, so a zero holds its place until
  // PatchI32 overwrites it. With only rows 2 and 5 filled, the count becomes 2 and the records
  // carry the numbers 2 and 5.
  out.I32(0);
  std::int32_t n = 0;
  for (int r = 1; r <= kEventRowCount; ++r) {
    if (table.IsEmptyRow(r)) continue;
    const EventRow& row = table.Row(r);
    out.I32(r);
    WriteRowText(out, row.Start);
    WriteRowText(out, row.Stop);
    WriteRowText(out, row.Event);
    out.U32(row.Foreground.Color);
    out.U8(row.Foreground.Style);
    out.U32(row.Background.Color);
    out.U8(row.Background.Style);
    ++n;
  }
  out.PatchI32(countAt, n);
}

template <class Record>
void WriteSection(ByteWriter& out, const std::vector<Record>& records) {
  out.I32(static_cast<std::int32_t>(records.size()));
  for (const Record& r : records) WriteComponentRecord(out, r);
}

}  // namespace

namespace {
DocumentDecodeResult Decode(ByteReader in) {
  DocumentDecodeResult result;
  try {
    // Filled locally and moved into the result after the last row, so a failure halfway never
    // hands out a partial document.
    Document doc;
    ReadFixedPart(in, doc, result.Error);
    ReadSection(in, doc.Labels, "the label count");
    ReadSection(in, doc.Pictures, "the picture count");
    ReadSection(in, doc.Lines, "the line count");
    ReadRows(in, doc.Table);
    result.Doc = std::move(doc);
  } catch (DocumentFormatError& e) {
    result.Error.Offset = e.Offset;
    result.Error.Reason = std::move(e.Reason);
  }
  return result;
}
}  // namespace

DocumentDecodeResult DecodeDocument(std::string_view bytes) { return Decode(ByteReader(bytes)); }
DocumentDecodeResult DecodeSharedDocument(const SharedBytes& bytes) {
  DocumentDecodeResult r = Decode(ByteReader(bytes));
  if (!r) return r;
  // For a file of 10 MB, pictures of 4 MB in total are copied and the buffer is let go; pictures
  // of 5 MB or more stay slices of it.
  std::size_t pictures = 0;
  for (const PictureRecord& p : r.Doc->Pictures) pictures += p.Picture.Data.size();
  // The buffer lives while any slice of it does. When pictures are the
  // lesser part of the file (labels of much text beside a small logo), they
  // get bytes of their own, and the rest of the file goes.
  if (pictures < bytes.size() / 2)
    for (PictureRecord& p : r.Doc->Pictures) p.Picture.Data = SharedBytes(p.Picture.Data.view());
  return r;
}

std::string EncodeDocument(const Document& doc) {
  ByteWriter out;
  // Room for the fixed part, the four 4-byte counts and a full table. Objects are only estimated
  // at 300 bytes each; longer ones make the buffer grow.
  out.Bytes().reserve(kFixedPartSize + 16 + kRowRecordSize * kEventRowCount +
                      300 * (doc.Labels.size() + doc.Pictures.size() + doc.Lines.size()));
  // From here to the scale flags the sizes must add up to kFixedPartSize: zoom 4, page 24, clock
  // colour and divider 8, four extended values 40, two flags 2, position 20 and three flags 3 make
  // 101.
  out.U32(std::bit_cast<std::uint32_t>(doc.ZoomFactor));
  WriteExtendedBytes(out, FloatToExtendedBytes(doc.Page.Width));
  WriteExtendedBytes(out, FloatToExtendedBytes(doc.Page.Height));
  out.I32(doc.Page.Orientation);
  const ClockSettings& c = doc.Clock;
  out.I32(c.ClockColor);
  out.I32(c.PieDivider);
  WriteExtendedBytes(out, ExtendedToBytes(c.ClockLineWidth));
  WriteExtendedBytes(out, ExtendedToBytes(c.TickLength));
  WriteExtendedBytes(out, ExtendedToBytes(c.SecondaryTick));
  WriteExtendedBytes(out, ExtendedToBytes(c.Diameter));
  out.U8(c.Center ? 1 : 0);
  out.U8(c.Custom ? 1 : 0);
  WriteExtendedBytes(out, ExtendedToBytes(c.Left));
  WriteExtendedBytes(out, ExtendedToBytes(c.Top));
  out.U8(c.Scale == tsMinSec ? 1 : 0);
  out.U8(c.Scale == tsHourMin ? 1 : 0);
  out.U8(c.Scale == ts24Hour ? 1 : 0);
  WriteSection(out, doc.Labels);
  WriteSection(out, doc.Pictures);
  WriteSection(out, doc.Lines);
  WriteRows(out, doc.Table);
  return out.Take();
}
