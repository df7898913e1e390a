// DocumentModel driven directly: each mutator changes what it names, emits
// its one signal once, and marks the document modified where the command
// does.
#include "editor/DocumentModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "table/TableText.h"

namespace {

// A row line with Start, Stop and Event, red BDiagonal on white.
std::string RowText(const std::string& start, const std::string& event) {
  EventRow r;
  r.Start = start;
  r.Event = event;
  // The colour keeps red in its low byte, so 0x0000FF is red and not blue.
  r.Foreground = {0x0000FF, bsBDiagonal};
  return RowLine(r);
}

// Every signal of one model, counted.
struct Spies {
  // Counting starts at construction, so the tests build this after the model has its starting
  // content; signals emitted earlier are not seen.
  explicit Spies(DocumentModel& m)
      : page(&m, &DocumentModel::pageChanged),
        clock(&m, &DocumentModel::clockChanged),
        zoom(&m, &DocumentModel::zoomChanged),
        rows(&m, &DocumentModel::rowsChanged),
        cell(&m, &DocumentModel::cellChanged),
        modified(&m, &DocumentModel::modifiedChanged),
        fileName(&m, &DocumentModel::fileNameChanged) {}
  QSignalSpy page, clock, zoom, rows, cell, modified, fileName;
  // The names are compared with MutatorCase::Signal as text, so both spellings must match. A spy
  // added above but not listed here is never checked. The pointers refer to members of this object
  // and are good only as long as it lives.
  std::vector<std::pair<const char*, QSignalSpy*>> All() {
    return {{"pageChanged", &page},        {"clockChanged", &clock}, {"zoomChanged", &zoom},
            {"rowsChanged", &rows},        {"cellChanged", &cell},   {"modifiedChanged", &modified},
            {"fileNameChanged", &fileName}};
  }
};

// One entry of the mutator table. The test calls Run twice on the same model, but Check sees the
// document only after the first call.
struct MutatorCase {
  const char* Name;
  std::function<void(DocumentModel&)> Run;
  const char* Signal;  // the one signal besides modifiedChanged
  bool Marks;          // sets Modified
  std::function<void(const Document&)> Check;
  // Left empty, the arguments of rowsChanged are not compared.
  std::vector<int> RowRange = {};  // rowsChanged(first, last)
  // googletest finds this by argument-dependent lookup and prints the case's name in failure
  // messages instead of a dump of its bytes.
  friend void PrintTo(const MutatorCase& c, std::ostream* os) { *os << c.Name; }
};

// Rows 1 to 5 hold "01:00" to "05:00", event "row n".
Document FiveRows() {
  Document d;
  for (int r = 1; r <= 5; ++r) {
    d.Table.Row(r).Start = "0" + std::to_string(r) + ":00";
    d.Table.Row(r).Event = "row " + std::to_string(r);
  }
  return d;
}

// Each entry runs against a model holding FiveRows(), so the row expectations count on rows 1 to 5
// being filled and the rest empty. StoreCell reshapes the text it is given: "5 :  " is stored as "
// 5: 0", and an event of 120 characters is cut to 100.
const std::vector<MutatorCase> kMutators = {
    {"ApplyPageSettings",
     [](DocumentModel& m) {
       m.ApplyPageSettings({11, 8.5f, 1});
     },
     "pageChanged", true,
     [](const Document& d) {
       EXPECT_EQ(d.Page, (PageSettings{11, 8.5f, 1}));
     }},
    {"ApplyClockSettings",
     [](DocumentModel& m) {
       ClockSettings c;
       c.Scale = ts24Hour;
       // 3.3 has no exact binary form, so where long double is wider than double a detour through
       // double would change the value and fail the comparison below.
       c.Diameter = 3.3L;  // kept as the extended value it was given
       m.ApplyClockSettings(c);
     },
     "clockChanged", true,
     [](const Document& d) {
       EXPECT_EQ(d.Clock.Scale, ts24Hour);
       EXPECT_EQ(d.Clock.Diameter, 3.3L);
     }},
    {"SetZoomFactor", [](DocumentModel& m) { m.SetZoomFactor(1.5f); }, "zoomChanged", false,
     [](const Document& d) { EXPECT_EQ(d.ZoomFactor, 1.5f); }},
    {"StoreCell Start", [](DocumentModel& m) { m.StoreCell(7, EventField::Start, "5 :  "); }, "cellChanged", true,
     [](const Document& d) { EXPECT_EQ(d.Table.Row(7).Start.str(), " 5: 0"); }},
    {"StoreCell Event", [](DocumentModel& m) { m.StoreCell(2, EventField::Event, std::string(120, 'e')); },
     "cellChanged", true, [](const Document& d) { EXPECT_EQ(d.Table.Row(2).Event.size(), 100u); }},
    {"SetRowColors",
     [](DocumentModel& m) {
       m.SetRowColors(3, {0x0000FF, bsCross}, 0x00FFFF);
     },
     "rowsChanged",
     true,
     [](const Document& d) {
       EXPECT_EQ(d.Table.Row(3).Foreground, (TBrush{0x0000FF, bsCross}));
       EXPECT_EQ(d.Table.Row(3).Background, (TBrush{0x00FFFF, bsSolid}));  // the style stays
     },
     {3, 3}},
    {"DeleteRows",
     [](DocumentModel& m) { m.DeleteRows(2, 3); },
     "rowsChanged",
     true,
     [](const Document& d) {
       // Both ends of the range are deleted. With rows 2 and 3 gone, old rows 4 and 5 move up to 2
       // and 3, which leaves row 4 empty. The rows below shift too, hence a signal range down to
       // 180.
       EXPECT_EQ(d.Table.Row(2).Event.str(), "row 4");
       EXPECT_TRUE(d.Table.IsEmptyRow(4));
     },
     {2, 180}},
    {"PasteRows",
     [](DocumentModel& m) { m.PasteRows(2, RowText("09:00", "pasted") + "\r\n"); },
     "rowsChanged",
     true,
     [](const Document& d) {
       // Pasting inserts: the old row 2 is pushed down to row 3 and not overwritten.
       EXPECT_EQ(d.Table.Row(2).Event.str(), "pasted");
       EXPECT_EQ(d.Table.Row(3).Event.str(), "row 2");
     },
     {2, 180}},
    {"ImportRows",
     [](DocumentModel& m) {
       EventRow r;
       r.Start = "09:00";
       // The file line carries its own row number, so the row lands at 9 although it is the only
       // line of the text.
       m.ImportRows(FileLine(9, r) + "\r\n");
     },
     "rowsChanged",
     true,
     [](const Document& d) {
       EXPECT_EQ(d.Table.Row(9).Start.str(), "09:00");
       EXPECT_TRUE(d.Table.IsEmptyRow(1));  // the table is replaced
     },
     {1, 180}},
    {"SetDocumentFileName", [](DocumentModel& m) { m.SetDocumentFileName(QStringLiteral("/tmp/week.sek")); },
     "fileNameChanged", false, [](const Document&) {}},
};

class DocumentModelMutator : public ::testing::TestWithParam<MutatorCase> {};

TEST_P(DocumentModelMutator, ChangesWhatItNamesAndEmitsItsSignalOnce) {
  const MutatorCase& c = GetParam();
  DocumentModel model;
  // Replacing the document comes before the spies so that its own signals are not counted, and it
  // leaves the model unmodified, which the Modified() check relies on.
  model.ReplaceDocument(FiveRows());
  Spies spies(model);
  c.Run(model);
  c.Check(model.Doc());
  for (auto& [name, spy] : spies.All()) {
    // The case's own signal is wanted once, modifiedChanged once if the case marks, and the others
    // not at all. For SetZoomFactor that means zoomChanged 1 and the remaining six 0.
    const int want = std::string(name) == c.Signal ? 1 : std::string(name) == "modifiedChanged" && c.Marks ? 1 : 0;
    EXPECT_EQ(spy->count(), want) << name;
  }
  EXPECT_EQ(model.Modified(), c.Marks);
  if (c.Marks) EXPECT_EQ(spies.modified.at(0).at(0).toBool(), true);
  if (!c.RowRange.empty()) {
    EXPECT_EQ(spies.rows.at(0).at(0).toInt(), c.RowRange[0]);
    EXPECT_EQ(spies.rows.at(0).at(1).toInt(), c.RowRange[1]);
  }

  // On a document marked already, only the change itself is announced.
  spies.modified.clear();
  c.Run(model);
  EXPECT_TRUE(spies.modified.isEmpty());
}

// Test names may hold only letters, digits and underscores, so "StoreCell Start" becomes
// "StoreCell_Start". Names in the table must stay distinct after this replacement.
INSTANTIATE_TEST_SUITE_P(Mutators, DocumentModelMutator, ::testing::ValuesIn(kMutators), [](const auto& info) {
  std::string n = info.param.Name;
  for (char& ch : n)
    if (ch == ' ') ch = '_';
  return n;
});

TEST(DocumentModel, StartupSettingsAndAReplacedDocumentAreNotChanges) {
  DocumentModel model;
  // Starting from a marked document shows that the startup calls do not clear the flag; from an
  // unmarked one that would go unnoticed.
  model.SetModified(true);
  Spies spies(model);
  model.TakeStartupPage({5, 6, 0});
  model.TakeStartupClock(ClockSettings{.Scale = tsHourMin});
  EXPECT_EQ(spies.page.count(), 1);
  EXPECT_EQ(spies.clock.count(), 1);
  EXPECT_TRUE(model.Modified());  // left as it was

  model.ReplaceDocument(FiveRows());
  EXPECT_FALSE(model.Modified());
  EXPECT_EQ(model.Doc().Table.Row(5).Event.str(), "row 5");
  // FiveRows() never sets Page, so the defaults must have displaced the 5, 6, 0 taken at startup.
  EXPECT_EQ(model.Doc().Page, PageSettings{});  // the whole document replaced
}

TEST(DocumentModel, RefusedPasteAndImportChangeAndAnnounceNothingAndReportTheLine) {
  DocumentModel model;
  model.ReplaceDocument(FiveRows());
  Spies spies(model);
  // The first line is valid and only the second is refused, so this shows that a paste is all or
  // nothing: the good row is not stored either. Error lines count from 1.
  const PasteOutcome out = model.PasteRows(1, RowText("07:00", "good") + "\r\nOrdinary words\r\n");
  ASSERT_TRUE(out.Error);
  EXPECT_EQ(out.Error->Line, 2u);
  EXPECT_EQ(model.Doc().Table.Row(1).Event.str(), FiveRows().Table.Row(1).Event.str());

  const auto err = model.ImportRows("");  // an empty file is one empty line
  ASSERT_TRUE(err);
  EXPECT_EQ(err->Line, 1u);
  // Import replaces the table, so row 1 still being filled shows that a failed import leaves the
  // old rows in place.
  EXPECT_FALSE(model.Doc().Table.IsEmptyRow(1));
  for (auto& [name, spy] : spies.All()) EXPECT_EQ(spy->count(), 0) << name;
  EXPECT_FALSE(model.Modified());
}

TEST(DocumentModel, RowNumbersOutsideTheTableChangeNothing) {
  DocumentModel model;
  Spies spies(model);
  model.StoreCell(0, EventField::Start, "12:00");
  model.StoreCell(181, EventField::Event, "x");
  model.SetRowColors(-1, {0x0000FF, bsSolid}, clWhite);
  model.DeleteRows(3, 2);
  // A range that lies only partly outside is refused whole, not clipped to rows 179 and 180. The
  // call before it has its ends reversed and is ignored as well.
  model.DeleteRows(179, 181);
  model.PasteRows(0, RowText("01:00", "x"));
  for (auto& [name, spy] : spies.All()) EXPECT_EQ(spy->count(), 0) << name;
  EXPECT_FALSE(model.Modified());
}

}  // namespace
