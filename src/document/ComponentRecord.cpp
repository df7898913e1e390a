/*
 * Writes label, picture and line records as tagged binary property streams and reads them back.
 * The three Visit templates name the properties in order, and both PropertyWriter and
 * PropertyReader are driven through them, so the two directions share one list. Writing makes one
 * visit that leaves out defaults and inherited values. Reading makes a visit for each entry in the
 * stream, or two when the entry is out of order, to find the property it names. Absent entries
 * leave the record's fields untouched, so a record must hold its defaults before it is read.
 */
#include "document/ComponentRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "document/StreamNames.h"

namespace {

using namespace std::string_view_literals;

// The byte ahead of a value that tells its kind. These numbers are stored in documents and must
// not change. vaNull also ends a list. Kinds that no property takes, such as vaExtended, end in
// WrongKind when read.
enum ValueTag : std::uint8_t {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,
  vaSet = 11,
  vaLString = 12,
  vaNil = 13,
  vaCollection = 14,
};

constexpr std::string_view kSignature = "TPF0";
// Passed where a value has no default to be left out for, so it is written even when it is zero.
constexpr std::optional<std::int32_t> kNoDefault;

// Pairs a picture class with its stored name: the writer looks up the name, the reader the class.
// ImageClass::None has no row.
struct ImageClassName {
  ImageClass Class;
  std::string_view Name;
};
constexpr ImageClassName kImageClasses[] = {{ImageClass::Bitmap, "TBitmap"sv},
                                            {ImageClass::Jpeg, "TJPEGImage"sv},
                                            {ImageClass::Metafile, "TMetafile"sv},
                                            {ImageClass::Icon, "TIcon"sv}};

// ---------------------------------------------------------------------------
// The properties of each class in the order records store them. One visit
// serves the writer (on a const record) and the reader. A parent flag, where
// given, is the "Parent…" switch that decides whether the value is stored.

template <class R, class V>
void VisitLabel(R& r, V& v) {
  // A property's place in this list is both its place in the written record and the index
  // PropertyReader matches by. The value after the field is the default: the writer skips a field
  // equal to it, and the reader ignores it.
  v.Integer("Tag"sv, r.Tag, 0);
  v.Integer("Left"sv, r.Left, kNoDefault);
  v.Integer("Top"sv, r.Top, kNoDefault);
  v.Integer("Width"sv, r.Width, kNoDefault);
  v.Integer("Height"sv, r.Height, kNoDefault);
  v.Cursor("Cursor"sv, r.Cursor, crDefault);
  v.String("Hint"sv, r.Hint);
  v.Integer("HelpContext"sv, r.HelpContext, 0);
  v.Bool("TabStop"sv, r.TabStop, true);
  v.Enum("Align"sv, r.Align, AlignNames, TAlign::alNone);
  v.Enum("Alignment"sv, r.Alignment, AlignmentNames, TAlignment::taLeftJustify);
  v.Enum("BorderStyle"sv, r.BorderStyle, BorderStyleNames, TBorderStyle::bsSingle);
  // With ParentColor set, the colour is not written. When a colour is read, it clears ParentColor;
  // the flag's own entry comes later in the list, so in a record in class order a stored flag has
  // the last word.
  v.Color("Color"sv, r.Color, clWindow, &r.ParentColor);
  v.Bool("Ctl3D"sv, r.Ctl3D, std::nullopt, &r.ParentCtl3D);
  v.Cursor("DragCursor"sv, r.DragCursor, crDrag);
  v.Enum("DragMode"sv, r.DragMode, DragModeNames, TDragMode::dmManual);
  v.Bool("Enabled"sv, r.Enabled, true);
  v.Charset("Font.Charset"sv, r.Font.Charset, &r.ParentFont);
  v.Color("Font.Color"sv, r.Font.Color, std::nullopt, &r.ParentFont);
  v.Integer("Font.Height"sv, r.Font.Height, kNoDefault, &r.ParentFont);
  v.String("Font.Name"sv, r.Font.Name, &r.ParentFont);
  v.Enum("Font.Pitch"sv, r.Font.Pitch, FontPitchNames, TFontPitch::fpDefault, &r.ParentFont);
  v.FontStyle("Font.Style"sv, r.Font.Style, &r.ParentFont);
  v.Bool("HideSelection"sv, r.HideSelection, true);
  v.Enum("ImeMode"sv, r.ImeMode, ImeModeNames, TImeMode::imDontCare);
  v.String("ImeName"sv, r.ImeName);
  v.Lines("Lines.Strings"sv, r.Lines);
  v.Integer("MaxLength"sv, r.MaxLength, 0);
  v.Bool("OEMConvert"sv, r.OEMConvert, false);
  v.Bool("ParentColor"sv, r.ParentColor, false);
  v.Bool("ParentCtl3D"sv, r.ParentCtl3D, true);
  v.Bool("ParentFont"sv, r.ParentFont, true);
  v.Bool("ParentShowHint"sv, r.ParentShowHint, true);
  // The last argument is used only in reading, as the replacement for a malformed reference.
  v.Reference("PopupMenu"sv, r.PopupMenu, "frmClock.pumLabel"sv);
  v.Bool("ReadOnly"sv, r.ReadOnly, false);
  v.Enum("ScrollBars"sv, r.ScrollBars, ScrollStyleNames, TScrollStyle::ssNone);
  v.Bool("ShowHint"sv, r.ShowHint, std::nullopt, &r.ParentShowHint);
  v.Integer("TabOrder"sv, r.TabOrder, -1);
  v.Bool("Visible"sv, r.Visible, true);
  v.Bool("WantReturns"sv, r.WantReturns, true);
  v.Bool("WantTabs"sv, r.WantTabs, false);
  v.Bool("WordWrap"sv, r.WordWrap, true);
}

// Follows the same rules as VisitLabel. The image itself is one entry in the middle of the list,
// so the entries after it can be reached only because its byte count is stored.
template <class R, class V>
void VisitPicture(R& r, V& v) {
  v.Integer("Tag"sv, r.Tag, 0);
  v.Integer("Left"sv, r.Left, kNoDefault);
  v.Integer("Top"sv, r.Top, kNoDefault);
  v.Integer("Width"sv, r.Width, kNoDefault);
  v.Integer("Height"sv, r.Height, kNoDefault);
  v.Cursor("Cursor"sv, r.Cursor, crDefault);
  v.String("Hint"sv, r.Hint);
  v.Enum("Align"sv, r.Align, AlignNames, TAlign::alNone);
  v.Bool("AutoSize"sv, r.AutoSize, false);
  v.Bool("Center"sv, r.Center, false);
  v.Cursor("DragCursor"sv, r.DragCursor, crDrag);
  v.Enum("DragMode"sv, r.DragMode, DragModeNames, TDragMode::dmManual);
  v.Bool("Enabled"sv, r.Enabled, true);
  v.Bool("IncrementalDisplay"sv, r.IncrementalDisplay, false);
  v.Bool("ParentShowHint"sv, r.ParentShowHint, true);
  v.Picture("Picture.Data"sv, r.Picture);
  v.Reference("PopupMenu"sv, r.PopupMenu, "frmClock.pumBitmap"sv);
  v.Bool("ShowHint"sv, r.ShowHint, std::nullopt, &r.ParentShowHint);
  v.Bool("Stretch"sv, r.Stretch, false);
  v.Bool("Transparent"sv, r.Transparent, false);
  v.Bool("Visible"sv, r.Visible, true);
}

// Unlike labels and pictures, a line leaves out its width and height when they are 100 and 10.
// SlantType and Line have no default and are written each time.
template <class R, class V>
void VisitLine(R& r, V& v) {
  v.Integer("Tag"sv, r.Tag, 0);
  v.Integer("Left"sv, r.Left, kNoDefault);
  v.Integer("Top"sv, r.Top, kNoDefault);
  v.Integer("Width"sv, r.Width, 100);
  v.Integer("Height"sv, r.Height, 10);
  v.Cursor("Cursor"sv, r.Cursor, crDefault);
  v.String("Hint"sv, r.Hint);
  v.Enum("SlantType"sv, r.SlantType, SlantTypeNames, std::nullopt);
  v.Color("Brush.Color"sv, r.Brush.Color, clWhite);
  v.Enum("Brush.Style"sv, r.Brush.Style, BrushStyleNames, bsSolid);
  v.Cursor("DragCursor"sv, r.DragCursor, crDrag);
  v.Enum("DragMode"sv, r.DragMode, DragModeNames, TDragMode::dmManual);
  v.Color("Pen.Color"sv, r.Pen.Color, clBlack);
  v.Enum("Pen.Mode"sv, r.Pen.Mode, PenModeNames, TStreamPenMode::pmCopy);
  v.Enum("Pen.Style"sv, r.Pen.Style, PenStyleNames, psSolid);
  v.Integer("Pen.Width"sv, r.Pen.Width, 1);
  v.Integer("FromX"sv, r.FromX, kNoDefault);
  v.Integer("ToX"sv, r.ToX, kNoDefault);
  v.Integer("FromY"sv, r.FromY, kNoDefault);
  v.Integer("ToY"sv, r.ToY, kNoDefault);
  v.Enum("Line"sv, r.Line, LineTypeNames, std::nullopt);
  // ParentColor has no entry of its own in this list; reading a stored Color is what clears it.
  v.Color("Color"sv, r.Color, clWindow, &r.ParentColor);
  v.Bool("Visible"sv, r.Visible, true);
  v.Reference("PopUpMenu"sv, r.PopUpMenu, "frmClock.pumLine"sv);
}

// ---------------------------------------------------------------------------
// Writing.

void WriteInteger(ByteWriter& w, std::int32_t v) {
  // Takes the smallest form that holds the value: 127 becomes the bytes 02 7F, 128 becomes 03 80
  // 00, and 40000 needs the tag and four bytes.
  if (v >= -128 && v <= 127) {
    w.U8(vaInt8);
    w.U8(static_cast<std::uint8_t>(static_cast<std::int8_t>(v)));
  } else if (v >= -32768 && v <= 32767) {
    w.U8(vaInt16);
    w.I16(static_cast<std::int16_t>(v));
  } else {
    w.U8(vaInt32);
    w.I32(v);
  }
}

void WriteIdent(ByteWriter& w, std::string_view ident) {
  w.U8(vaIdent);
  w.ShortText(ident);
}

// A length byte counts to 255 and ShortText would cut a longer text, so from 256 characters on the
// form with a four-byte length is used.
void WriteString(ByteWriter& w, std::string_view s) {
  if (s.size() <= 255) {
    w.U8(vaString);
    w.ShortText(s);
  } else {
    w.U8(vaLString);
    w.I32(static_cast<std::int32_t>(s.size()));
    w.Raw(s);
  }
}

// Tests ASCII letters by range, not by locale, so the result is the same on each machine. An empty
// text is no identifier.
bool IsIdentifier(std::string_view s) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (s.empty() || !letter(s[0])) return false;
  for (char c : s)
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

// "Owner.Component": two identifiers and one dot.
bool IsComponentReference(std::string_view s) {
  // Splitting at the first dot is enough: in "a.b.c" the second part is "b.c", whose dot fails
  // IsIdentifier. A missing name on either side fails as an empty part.
  const std::size_t dot = s.find('.');
  return dot != std::string_view::npos && IsIdentifier(s.substr(0, dot)) && IsIdentifier(s.substr(dot + 1));
}

// A class name kept from reading goes before the table's, so an unknown class or an unusual
// spelling is written back as it came.
void WritePicturePayload(ByteWriter& w, const PictureData& p) {
  std::string_view className = p.ClassName;
  for (const ImageClassName& c : kImageClasses)
    if (c.Class == p.Class && className.empty()) className = c.Name;
  // The byte count comes first but is known only at the end, so four zero bytes hold its place
  // until PatchI32 fills them.
  const std::size_t countAt = w.Size();
  w.I32(0);
  w.ShortText(className);
  switch (p.Class) {
    case ImageClass::Bitmap:
    case ImageClass::Jpeg: w.I32(static_cast<std::int32_t>(p.Data.size())); break;
    // A metafile's size counts its own four bytes: 100 bytes of data store 104. Icons and unknown
    // classes have no inner size, as their data runs to the end of the payload.
    case ImageClass::Metafile: w.I32(static_cast<std::int32_t>(p.Data.size() + 4)); break;
    case ImageClass::Icon:
    case ImageClass::None: break;
  }
  w.Raw(p.Data.view());
  w.Raw(p.Trailer);
  // The count leaves out its own four bytes. A Jpeg of 100 bytes with the table's name and no
  // trailer gives 11 for the name, 4 for the size and 100 for the data: 115.
  w.PatchI32(countAt, static_cast<std::int32_t>(w.Size() - countAt - 4));
}

// The writing side of a visit. A method writes an entry name and a tagged value, or nothing at
// all. Its methods must accept the same calls as those of PropertyReader, since one template
// drives both.
class PropertyWriter {
 public:
  explicit PropertyWriter(ByteWriter& w) : w_(w) {}

  // Two things keep a value out: a parent flag that is set, or a value equal to its default. An
  // unset default never matches.
  void Integer(std::string_view name, std::int32_t v, std::optional<std::int32_t> def, const bool* parent = nullptr) {
    if (!Stored(parent) || (def && v == *def)) return;
    w_.ShortText(name);
    WriteInteger(w_, v);
  }
  void Bool(std::string_view name, bool v, std::optional<bool> def, const bool* parent = nullptr) {
    if (!Stored(parent) || (def && v == *def)) return;
    w_.ShortText(name);
    w_.U8(v ? vaTrue : vaFalse);
  }
  // type_identity_t keeps the default out of template deduction, so E comes from v alone and both
  // std::nullopt and a plain enumerator convert.
  template <class E>
  void Enum(std::string_view name, E v, NameList names, std::type_identity_t<std::optional<E>> def,
            const bool* parent = nullptr) {
    if (!Stored(parent) || (def && v == *def)) return;
    const auto ordinal = static_cast<std::size_t>(v);
    w_.ShortText(name);
    // An ordinal with no name is written as the first name rather than read past the list; a
    // negative one becomes a huge size_t and goes the same way.
    WriteIdent(w_, ordinal < names.size() ? names[ordinal] : names[0]);
  }
  void Color(std::string_view name, TColor v, std::optional<TColor> def, const bool* parent = nullptr) {
    if (!Stored(parent) || (def && v == *def)) return;
    w_.ShortText(name);
    NameOrInteger(ColorIdent(v), static_cast<std::int32_t>(v));
  }
  void Cursor(std::string_view name, std::int32_t v, std::int32_t def) {
    if (v == def) return;
    w_.ShortText(name);
    NameOrInteger(CursorIdent(v), v);
  }
  void Charset(std::string_view name, std::uint8_t v, const bool* parent) {
    if (!Stored(parent)) return;
    w_.ShortText(name);
    NameOrInteger(CharsetIdent(v), v);
  }
  // A set is a run of names closed by an empty one. Bit i stands for name i, so 5 writes the names
  // at 0 and 2. An empty set is still written, as the tag and a zero byte.
  void FontStyle(std::string_view name, std::uint8_t v, const bool* parent) {
    if (!Stored(parent)) return;
    w_.ShortText(name);
    w_.U8(vaSet);
    for (std::size_t i = 0; i < FontStyleNames.size(); ++i)
      if (v & (1u << i)) w_.ShortText(FontStyleNames[i]);
    w_.U8(0);
  }
  void String(std::string_view name, const std::string& v, const bool* parent = nullptr) {
    if (!Stored(parent) || v.empty()) return;
    w_.ShortText(name);
    WriteString(w_, v);
  }
  // The unnamed argument is the reader's replacement; it is here so that the shared visit compiles
  // for both sides.
  void Reference(std::string_view name, const std::string& v, std::string_view) {
    if (v.empty()) return;
    w_.ShortText(name);
    WriteIdent(w_, v);
  }
  // No count is stored; vaNull ends the list. A blank line is written as an empty string with its
  // own tag, so it is not mistaken for the end.
  void Lines(std::string_view name, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    w_.ShortText(name);
    w_.U8(vaList);
    for (const std::string& s : lines) WriteString(w_, s);
    w_.U8(vaNull);
  }
  void Picture(std::string_view name, const PictureData& p) {
    if (p.Empty()) return;
    w_.ShortText(name);
    w_.U8(vaBinary);
    WritePicturePayload(w_, p);
  }

 private:
  static bool Stored(const bool* parent) { return parent == nullptr || !*parent; }
  void NameOrInteger(std::string_view ident, std::int32_t v) {
    if (ident.empty())
      WriteInteger(w_, v);
    else
      WriteIdent(w_, ident);
  }
  ByteWriter& w_;
};

// The visit comes in as a lambda because a function template cannot be passed itself. An entry
// name is never empty, which is why one zero byte can end the properties.
template <class R, class Visit>
void WriteRecord(ByteWriter& out, const R& r, std::string_view className, Visit visit) {
  out.Raw(kSignature);
  out.ShortText(className);
  out.ShortText(r.Name);
  PropertyWriter writer(out);
  visit(r, writer);
  out.U8(0);  // end of properties
  out.U8(0);  // no children
}

// ---------------------------------------------------------------------------
// Reading.

// Looks for one entry name among the class's properties, from the one at
// index `from` in class order on, and reads its value into the one that
// matches.
class PropertyReader {
 public:
  // Made anew for each search. The entry name is a view of the bytes being read, so those bytes
  // must outlive this object.
  PropertyReader(ByteReader& in, std::string_view entry, int from) : in_(in), entry_(entry), from_(from) {}
  int MatchedIndex() const { return matched_; }  // -1 when no property has the name

  void Integer(std::string_view name, std::int32_t& v, std::optional<std::int32_t>, bool* parent = nullptr) {
    if (!Match(name)) return;
    v = ReadInteger(Tag(), "an integer");
    Own(parent);
  }
  void Bool(std::string_view name, bool& v, std::optional<bool>, bool* parent = nullptr) {
    if (!Match(name)) return;
    const std::uint8_t tag = Tag();
    if (tag != vaFalse && tag != vaTrue) WrongKind(tag, "a Boolean");
    // A Boolean has no bytes after the tag: the tag is the value.
    v = tag == vaTrue;
    Own(parent);
  }
  template <class E>
  void Enum(std::string_view name, E& v, NameList names, std::type_identity_t<std::optional<E>>,
            bool* parent = nullptr) {
    if (!Match(name)) return;
    const std::uint8_t tag = Tag();
    if (tag != vaIdent) WrongKind(tag, "an identifier");
    // Taken before the word is read, so a failure points at the word's length byte and not past
    // it.
    const std::size_t at = in_.Offset();
    const std::string_view word = in_.ShortText("an identifier");
    const std::optional<int> ordinal = IndexOfName(names, word);
    if (!ordinal) Unknown(at, word);
    v = static_cast<E>(*ordinal);
    Own(parent);
  }
  void Color(std::string_view name, TColor& v, std::optional<TColor>, bool* parent = nullptr) {
    if (!Match(name)) return;
    v = static_cast<TColor>(NameOrInteger(ColorOfIdent, "a colour"));
    Own(parent);
  }
  void Cursor(std::string_view name, std::int32_t& v, std::int32_t) {
    if (!Match(name)) return;
    v = NameOrInteger(CursorOfIdent, "a cursor");
  }
  void Charset(std::string_view name, std::uint8_t& v, bool* parent) {
    if (!Match(name)) return;
    const std::size_t at = in_.Offset();
    const std::int32_t c = NameOrInteger(CharsetOfIdent, "a character set");
    // Checked before narrowing to a byte, where 256 would silently become 0.
    if (c < 0 || c > 255) ByteReader::Fail(at, Quoted() + ": character set " + std::to_string(c) + " is not 0 to 255");
    v = static_cast<std::uint8_t>(c);
    Own(parent);
  }
  void FontStyle(std::string_view name, std::uint8_t& v, bool* parent) {
    if (!Match(name)) return;
    const std::uint8_t tag = Tag();
    if (tag != vaSet) WrongKind(tag, "a set");
    // Gathered apart from v, so a set that fails half way leaves the field as it was. A name given
    // twice sets the same bit again.
    std::uint8_t bits = 0;
    for (;;) {
      const std::size_t at = in_.Offset();
      const std::string_view member = in_.ShortText("a set");
      if (member.empty()) break;
      const std::optional<int> i = IndexOfName(FontStyleNames, member);
      if (!i) Unknown(at, member);
      bits = static_cast<std::uint8_t>(bits | (1u << *i));
    }
    v = bits;
    Own(parent);
  }
  void String(std::string_view name, std::string& v, bool* parent = nullptr) {
    if (!Match(name)) return;
    v = ReadString(Tag());
    Own(parent);
  }
  // A reference that is no "Owner.Component" (another identifier where a
  // menu belongs) would be written back malformed: it reads as the
  // program's own reference for the object's kind.
  void Reference(std::string_view name, std::string& v, std::string_view own) {
    if (!Match(name)) return;
    const std::uint8_t tag = Tag();
    // Nil is a valid reference to nothing. It clears the field, and the writer later leaves an
    // empty reference out.
    if (tag == vaNil) {
      v.clear();
      return;
    }
    if (tag != vaIdent) WrongKind(tag, "a component reference");
    const std::string_view read = in_.ShortText("a component reference");
    v = IsComponentReference(read) ? read : own;
  }
  void Lines(std::string_view name, std::vector<std::string>& lines) {
    if (!Match(name)) return;
    const std::uint8_t tag = Tag();
    if (tag != vaList) WrongKind(tag, "a list");
    // A list replaces the lines the record held; it does not add to them.
    lines.clear();
    // Each item takes at least two bytes, so the list cannot outgrow the file.
    for (std::uint8_t item = Tag(); item != vaNull; item = Tag()) lines.push_back(ReadString(item));
  }
  void Picture(std::string_view name, PictureData& p) {
    if (!Match(name)) return;
    const std::uint8_t tag = Tag();
    if (tag != vaBinary) WrongKind(tag, "binary data");
    const std::size_t at = in_.Offset();
    const std::int32_t n = in_.I32("a picture");
    if (n < 0) ByteReader::Fail(at, Quoted() + ": negative byte count");
    // Where the payload starts in the outer reader, needed to report offsets found inside it.
    // Taking the whole payload at once also leaves the outer reader at the next entry, however
    // much of it is decoded.
    const std::size_t base = in_.Offset();
    ReadPicturePayload(in_.Bytes(static_cast<std::size_t>(n), "a picture"), base, p);
  }

 private:
  // Must run once for each property visited, matching or not, because next_ counts the calls to
  // give each property its index. After a match, found_ turns the rest of the visit away, so one
  // entry fills one field.
  bool Match(std::string_view name) {
    const int index = next_++;
    if (found_ || index < from_ || !SameIdent(name, entry_)) return false;
    found_ = true;
    matched_ = index;
    return true;
  }
  // A value stored in the record means it is not taken from the parent, so the flag that goes with
  // it is cleared.
  static void Own(bool* parent) {
    if (parent) *parent = false;
  }
  // Keeps the tag's offset for WrongKind, which is called after the tag has been read.
  std::uint8_t Tag() {
    tagAt_ = in_.Offset();
    return in_.U8("a value");
  }
  std::string Quoted() const { return "entry \"" + std::string(entry_) + "\""; }
  [[noreturn]] void WrongKind(std::uint8_t tag, const char* kind) const {
    ByteReader::Fail(tagAt_, Quoted() + ": value tag " + std::to_string(tag) + " is not " + kind);
  }
  [[noreturn]] void Unknown(std::size_t at, std::string_view word) const {
    ByteReader::Fail(at, Quoted() + ": unknown identifier \"" + std::string(word) + "\"");
  }

  // The narrow forms are signed: the byte FF reads as -1, not 255. Any of the three widths is
  // accepted, whatever the size of the value.
  std::int32_t ReadInteger(std::uint8_t tag, const char* kind) {
    switch (tag) {
      case vaInt8: return in_.I8("an integer");
      case vaInt16: return in_.I16("an integer");
      case vaInt32: return in_.I32("an integer");
      default: WrongKind(tag, kind);
    }
  }
  // Reads what the writer's NameOrInteger wrote: a known name or a plain number. An unknown name
  // fails, as there is no number to fall back on.
  template <class Lookup>
  std::int32_t NameOrInteger(Lookup lookup, const char* kind) {
    const std::uint8_t tag = Tag();
    if (tag != vaIdent) return ReadInteger(tag, kind);
    const std::size_t at = in_.Offset();
    const std::string_view word = in_.ShortText("an identifier");
    const auto v = lookup(word);
    if (!v) Unknown(at, word);
    return static_cast<std::int32_t>(*v);
  }
  std::string ReadString(std::uint8_t tag) {
    if (tag == vaString) return std::string(in_.ShortText("a string"));
    if (tag != vaLString) WrongKind(tag, "a string");
    const std::size_t at = in_.Offset();
    const std::int32_t n = in_.I32("a string");
    if (n < 0) ByteReader::Fail(at, Quoted() + ": negative string length");
    return std::string(in_.Bytes(static_cast<std::size_t>(n), "a string"));
  }

  // The bytes after the count: an image class name and the image. A class
  // the program cannot show keeps its bytes, to be written back, but shows
  // no image.
  void ReadPicturePayload(std::string_view payload, std::size_t base, PictureData& p) {
    // A reader of its own confines the decoding to the payload, so a damaged inner size cannot run
    // into the entries that follow.
    ByteReader r(payload);
    try {
      const std::string_view className = r.ShortText("a picture's class name");
      // Drops whatever picture the record held before. className stays valid, as it views the
      // payload and not p.
      p = {};
      p.ClassName = className;
      for (const ImageClassName& c : kImageClasses)
        if (SameIdent(c.Name, className)) p.Class = c.Class;
      // With the table's exact spelling the name is cleared, since the writer can supply it again.
      // Another spelling or an unknown class stays in ClassName.
      for (const ImageClassName& c : kImageClasses)
        if (c.Class == p.Class && c.Name == className) p.ClassName.clear();
      switch (p.Class) {
        case ImageClass::Bitmap:
        case ImageClass::Jpeg: {
          const std::size_t at = r.Offset();
          const std::int32_t n = r.I32("a picture");
          if (n < 0) ByteReader::Fail(at, "negative image size");
          // Shared through in_, not r: r reads plain bytes and could only copy, while in_ may hold
          // the shared buffer that this part lies in.
          p.Data = in_.Share(r.Bytes(static_cast<std::size_t>(n), "a picture"));
          break;
        }
        case ImageClass::Metafile: {
          const std::size_t at = r.Offset();
          const std::int32_t n = r.I32("a picture");
          if (n < 4) ByteReader::Fail(at, "metafile size below its own four bytes");
          // Takes off the four bytes the size counts for itself, so 104 gives 100 bytes of data.
          // The check above keeps the subtraction from wrapping below zero.
          p.Data = in_.Share(r.Bytes(static_cast<std::size_t>(n) - 4, "a picture"));
          break;
        }
        case ImageClass::Icon:
        case ImageClass::None: p.Data = in_.Share(payload.substr(r.Offset())); break;
      }
      // Bytes left after the image are kept to be written back. Icons and unknown classes have
      // already taken the rest as Data.
      if (p.Class != ImageClass::Icon && p.Class != ImageClass::None) p.Trailer = payload.substr(r.Offset());
    } catch (DocumentFormatError& e) {
      // Offsets inside the payload count from its start: 7 in a payload that begins at 200 is
      // reported as 207. The entry's name is put before the reason.
      ByteReader::Fail(base + e.Offset, Quoted() + ": " + e.Reason);
    }
  }

  ByteReader& in_;
  std::string_view entry_;
  int from_;
  int next_ = 0;
  int matched_ = -1;
  bool found_ = false;
  std::size_t tagAt_ = 0;
};

// Reads one record from its signature to the zero that stands for no children. A failure throws
// part way, so r may then hold some new values and some old ones.
template <class R, class Visit>
void ReadRecord(ByteReader& in, R& r, Visit visit) {
  const std::size_t start = in.Offset();
  if (in.Bytes(4, "a component record's signature") != kSignature)
    ByteReader::Fail(start, "a component record does not begin with \"TPF0\"");
  // This byte is either a flags byte, from F0 up, or the length of the class name, so it is looked
  // at before it is taken. Flag 2 means that a child position follows; it is skipped by the width
  // its tag gives.
  if (in.PeekU8("a component record") >= 0xF0) {
    const std::uint8_t flags = in.U8("a component record");
    if (flags & 2) {
      const std::size_t at = in.Offset();
      switch (in.U8("a component record")) {
        case vaInt8: in.Bytes(1, "a component record"); break;
        case vaInt16: in.Bytes(2, "a component record"); break;
        case vaInt32: in.Bytes(4, "a component record"); break;
        default: ByteReader::Fail(at, "the child position of a component record is not an integer");
      }
    }
  }
  in.ShortText("a component's class name");  // the section decides the class
  r.Name = in.ShortText("a component's name");
  // Entries normally come in class order, so the search for each starts after
  // the property the one before it set, and only goes round again from the
  // first when that finds nothing.
  int from = 0;
  for (;;) {
    const std::size_t at = in.Offset();
    const std::uint8_t length = in.U8("a component record");
    if (length == 0) break;
    const std::string_view entry = in.Bytes(length, "an entry name");
    // A search that finds nothing reads no bytes of the value, so a second one can start from the
    // same place.
    auto search = [&](int start) {
      PropertyReader reader(in, entry, start);
      visit(r, reader);
      return reader.MatchedIndex();
    };
    int matched = search(from);
    // After Width at index 3 the search starts at 4. A late Left, at index 1, is missed there and
    // found in this second pass. A repeated entry is found the same way, and its last value stays.
    if (matched < 0 && from > 0) matched = search(0);
    if (matched < 0) ByteReader::Fail(at, "unknown entry name \"" + std::string(entry) + "\"");
    from = matched + 1;
  }
  const std::size_t childAt = in.Offset();
  if (in.U8("a component record") != 0) ByteReader::Fail(childAt, "a component record holds child records");
}

}  // namespace

// The class name is fixed by the record's type. The lambda's const record makes the visit a
// writing one, with fields that cannot be changed.
void WriteComponentRecord(ByteWriter& out, const LabelRecord& r) {
  WriteRecord(out, r, "TClockMemo"sv, [](const LabelRecord& rec, PropertyWriter& v) { VisitLabel(rec, v); });
}
void WriteComponentRecord(ByteWriter& out, const PictureRecord& r) {
  WriteRecord(out, r, "TClockImage"sv, [](const PictureRecord& rec, PropertyWriter& v) { VisitPicture(rec, v); });
}
void WriteComponentRecord(ByteWriter& out, const LineRecord& r) {
  WriteRecord(out, r, "TLine"sv, [](const LineRecord& rec, PropertyWriter& v) { VisitLine(rec, v); });
}

// The visit gets a record it may change, so the same template now fills the fields. The reader is
// left just past the record, ready for what follows.
void ReadComponentRecord(ByteReader& in, LabelRecord& r) {
  ReadRecord(in, r, [](LabelRecord& rec, PropertyReader& v) { VisitLabel(rec, v); });
}
void ReadComponentRecord(ByteReader& in, PictureRecord& r) {
  ReadRecord(in, r, [](PictureRecord& rec, PropertyReader& v) { VisitPicture(rec, v); });
}
void ReadComponentRecord(ByteReader& in, LineRecord& r) {
  ReadRecord(in, r, [](LineRecord& rec, PropertyReader& v) { VisitLine(rec, v); });
}
