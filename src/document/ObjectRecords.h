#pragma once
// The labels, pictures and lines of a document as the records its file holds:
// every stored property of the three classes with the value an object has when
// its record carries no entry for it. The page window builds its objects from
// these and captures them back; values no control shows simply stay here, so
// a document loaded and saved keeps them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/CursorIds.h"
#include "core/GdiTypes.h"
#include "core/SharedBytes.h"
#include "document/LineTypes.h"

// Enumerations in the ordinal order of the names their records use.
enum class TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum class TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TImeMode : std::uint8_t {
  imDisable,
  imClose,
  imOpen,
  imDontCare,
  imSAlpha,
  imAlpha,
  imHira,
  imSKata,
  imKata,
  imChinese,
  imSHanguel,
  imHanguel
};
enum class TBorderStyle : std::uint8_t { bsNone, bsSingle };
enum class TDragMode : std::uint8_t { dmManual, dmAutomatic };
enum class TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };
// All sixteen modes a record can name; the canvas's TPenMode holds only the
// four the program draws with.
enum class TStreamPenMode : std::uint8_t {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor
};

// Members of a font style set.
enum FontStyleBits : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// Colours the records name besides the sixteen basic ones: system colours are
// 0x80000000 plus the system colour index.
constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;

constexpr std::uint8_t DEFAULT_CHARSET = 1;

struct FontRecord {
  std::uint8_t Charset = DEFAULT_CHARSET;
  TColor Color = clWindowText;
  std::int32_t Height = -11;  // negative: character height in pixels
  std::string Name;           // empty: the system's default face
  TFontPitch Pitch = TFontPitch::fpDefault;
  std::uint8_t Style = 0;  // FontStyleBits
  friend bool operator==(const FontRecord&, const FontRecord&) = default;
};

struct PenRecord {
  TColor Color = clBlack;
  TStreamPenMode Mode = TStreamPenMode::pmCopy;
  TPenStyle Style = psSolid;
  std::int32_t Width = 1;  // pixels at 100 % zoom
  friend bool operator==(const PenRecord&, const PenRecord&) = default;
};

// The kinds of image a picture can hold, by the class name its data carries.
enum class ImageClass : std::uint8_t { None, Bitmap, Jpeg, Metafile, Icon };

struct PictureData {
  ImageClass Class = ImageClass::None;  // None: no image the program can show
  // The complete image file as stored: a Windows bitmap file, a JPEG file, an
  // enhanced or placeable metafile, an icon file. Kept byte for byte, and
  // shared by every copy of the record. For a class the program does not
  // know, every byte after the class name.
  SharedBytes Data;
  // What a stored picture held besides: its class name as spelt there (empty:
  // the program's own name for Class), and bytes after the image that its
  // class does not account for. Both are written back as read.
  std::string ClassName;
  std::string Trailer;
  // Holds nothing to store: no image, and no bytes of an unknown class.
  bool Empty() const { return Class == ImageClass::None && ClassName.empty(); }
  friend bool operator==(const PictureData&, const PictureData&) = default;
};

// A "Parent…" flag set means the value comes from the page window and is not
// stored; giving the property a value of its own (as reading its entry does)
// clears the flag.

struct LabelRecord {
  std::string Name;  // the object name of the record; the program's objects have none
  std::int32_t Tag = 0;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t Cursor = crDefault;
  std::string Hint;
  std::int32_t HelpContext = 0;
  bool TabStop = true;
  TAlign Align = TAlign::alNone;
  TAlignment Alignment = TAlignment::taLeftJustify;
  TBorderStyle BorderStyle = TBorderStyle::bsSingle;
  TColor Color = clWindow;
  bool ParentColor = false;
  bool Ctl3D = true;
  bool ParentCtl3D = true;
  std::int32_t DragCursor = crDrag;
  TDragMode DragMode = TDragMode::dmManual;
  bool Enabled = true;
  FontRecord Font;
  bool ParentFont = true;
  bool HideSelection = true;
  TImeMode ImeMode = TImeMode::imDontCare;
  std::string ImeName;
  std::vector<std::string> Lines;  // the text, one string per line
  std::int32_t MaxLength = 0;
  bool OEMConvert = false;
  std::string PopupMenu;  // component reference such as "frmClock.pumLabel"; empty: none
  bool ReadOnly = false;
  TScrollStyle ScrollBars = TScrollStyle::ssNone;
  bool ShowHint = false;
  bool ParentShowHint = true;
  std::int32_t TabOrder = -1;
  bool Visible = true;
  bool WantReturns = true;
  bool WantTabs = false;
  bool WordWrap = true;
  friend bool operator==(const LabelRecord&, const LabelRecord&) = default;
};

struct PictureRecord {
  std::string Name;
  std::int32_t Tag = 0;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t Cursor = crDefault;
  std::string Hint;
  TAlign Align = TAlign::alNone;
  bool AutoSize = false;
  bool Center = false;
  std::int32_t DragCursor = crDrag;
  TDragMode DragMode = TDragMode::dmManual;
  bool Enabled = true;
  bool IncrementalDisplay = false;
  bool ParentShowHint = true;
  PictureData Picture;
  std::string PopupMenu;  // "frmClock.pumBitmap" on the program's pictures
  bool ShowHint = false;
  bool Stretch = false;
  bool Transparent = false;
  bool Visible = true;
  friend bool operator==(const PictureRecord&, const PictureRecord&) = default;
};

struct LineRecord {
  std::string Name;
  std::int32_t Tag = 0;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 100;  // what a record without the entry means, not the size of a new line
  std::int32_t Height = 10;
  std::int32_t Cursor = crDefault;
  std::string Hint;
  TSlantType SlantType = TSlantType::slLeftToRight;
  TBrush Brush{clWhite, bsSolid};
  std::int32_t DragCursor = crDrag;
  TDragMode DragMode = TDragMode::dmManual;
  PenRecord Pen;
  std::int32_t FromX = 0;
  std::int32_t ToX = 0;
  std::int32_t FromY = 0;
  std::int32_t ToY = 0;
  TLineType Line = TLineType::ltCustom;
  TColor Color = clWindow;
  bool ParentColor = true;  // no entry of its own: lines take the page window's colour
  bool Visible = true;
  std::string PopUpMenu;  // "frmClock.pumLine" on the program's lines
  friend bool operator==(const LineRecord&, const LineRecord&) = default;
};
