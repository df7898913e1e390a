// DocumentModel's object mutators: each changes the records it names,
// announces them, and marks the document where the command does.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <ostream>

#include "editor/DocumentModel.h"
#include "objects/PageObjects.h"

namespace {

// Two labels, a picture and a line: ids 0 to 3 as the document opens.
Document FourObjects() {
  Document d;
  d.Labels.resize(2);
  d.Labels[0].Left = 10, d.Labels[0].Width = 100, d.Labels[0].Height = 40, d.Labels[0].Font.Height = -16;
  // This label starts out already deleted: its record is still in the list, but tagged and hidden.
  // Undelete needs it to bring back, and the delete case needs it to free.
  d.Labels[1].Left = 200, d.Labels[1].Tag = kTagDeleted, d.Labels[1].Visible = false;
  d.Labels[0].TabOrder = 1, d.Labels[1].TabOrder = 0;  // keyboard order as a file may give it
  d.Pictures.resize(1);
  d.Pictures[0].Left = 300, d.Pictures[0].Width = 50;
  d.Lines.resize(1);
  // The odd ends are there for the zoom case, where halving them leaves a fraction to round.
  d.Lines[0].Left = 400, d.Lines[0].FromX = 35, d.Lines[0].ToX = 37;
  return d;
}

// One mutator call and what must follow from it. The counts cover only the signals sent while Run
// is at work, and an empty Check means the document's contents are not examined.
struct Case {
  const char* Name;
  std::function<void(DocumentModel&)> Run;
  int Edited;    // objectEdited signals
  int Added;     // objectAdded signals
  int Replaced;  // objectsChanged signals
  // The expected Modified() after Run; false also covers commands that do change a record, such as
  // MarkObjects and ZoomTo.
  bool Marks;
  std::function<void(const Document&)> Check;
  // GoogleTest finds this friend by argument lookup and prints the name in place of the struct's
  // raw bytes.
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }
};

const Case kCases[] = {
    {"MoveObjects",
     [](DocumentModel& m) {
       // Each entry is an id with its new left and top. Two objects are named, so objectEdited is
       // expected twice, not once for the whole list.
       const DocumentModel::ObjectMove moves[] = {{0, 5, 6}, {3, 7, 8}};
       m.MoveObjects(moves);
     },
     2, 0, 0, true,
     [](const Document& d) {
       EXPECT_EQ(d.Labels[0].Left, 5);
       EXPECT_EQ(d.Lines[0].Top, 8);
     }},
    {"ResizeObject", [](DocumentModel& m) { m.ResizeObject(2, 1, 2, 122, 61); }, 1, 0, 0, true,
     [](const Document& d) {
       EXPECT_EQ(BoundsOf(d, {ObjectKind::Picture, 0}), (TBounds{1, 2, 122, 61}));
     }},
    {"MarkObjects",
     [](DocumentModel& m) {
       // Selecting is announced like an edit but must not make the document count as changed,
       // hence Marks is false here.
       const ObjectState marks[] = {{0, ObjectKind::Label, kTagMultiSelected, true}};
       m.MarkObjects(marks);
     },
     1, 0, 0, false, [](const Document& d) { EXPECT_EQ(d.Labels[0].Tag, kTagMultiSelected); }},
    {"Delete frees the reserve",
     [](DocumentModel& m) { m.ApplyObjectCommand(DeleteSelection(m.ObjectStates(), std::vector<int>{2})); }, 0, 0, 1,
     true,
     [](const Document& d) {
       // Deleting the picture drops the label deleted earlier for good, while the picture itself
       // only becomes hidden and tagged. As a record has left the list, the case expects one
       // objectsChanged and no objectEdited.
       ASSERT_EQ(d.Labels.size(), 1u);
       EXPECT_EQ(d.Labels[0].TabOrder, 0);  // moved up into the freed label's place
       EXPECT_FALSE(d.Pictures[0].Visible);
       EXPECT_EQ(d.Pictures[0].Tag, kTagDeleted);
     }},
    {"Undelete", [](DocumentModel& m) { m.ApplyObjectCommand(Undelete(m.ObjectStates(), {})); }, 1, 0, 0, true,
     [](const Document& d) { EXPECT_TRUE(d.Labels[1].Visible); }},
    {"SetLabelText",
     [](DocumentModel& m) {
       m.SetLabelText(0, {"a", "b"});
     },
     1, 0, 0, true,
     [](const Document& d) {
       EXPECT_EQ(d.Labels[0].Lines, (std::vector<std::string>{"a", "b"}));
     }},
    {"SetLabelText with the same text", [](DocumentModel& m) { m.SetLabelText(0, {}); }, 0, 0, 0, false, {}},
    {"SetLabelCursor", [](DocumentModel& m) { m.SetLabelCursor(0, crIBeam); }, 1, 0, 0, false,
     [](const Document& d) { EXPECT_EQ(d.Labels[0].Cursor, crIBeam); }},
    {"AddLabel goes after the labels",
     [](DocumentModel& m) {
       const ObjectId id = m.AddLabel(LabelRecord{});
       EXPECT_EQ(id, 4);  // a new id; the others keep theirs
       // Id and position part here: the new label has id 4 but index 2 among the labels, while the
       // picture keeps id 2. After an addition an index can't be worked out from an id, so Find is
       // needed.
       EXPECT_EQ(m.Find(id), (ObjectRef{ObjectKind::Label, 2}));
       EXPECT_EQ(m.Find(2), (ObjectRef{ObjectKind::Picture, 0}));
     },
     0, 1, 0, false,
     [](const Document& d) {
       EXPECT_EQ(d.Labels[2].TabOrder, 2);  // at the end of the keyboard order
     }},
    {"InsertPicture goes after the pictures",
     [](DocumentModel& m) {
       const ObjectId id = m.InsertPicture(PictureRecord{});
       EXPECT_EQ(m.Find(id), (ObjectRef{ObjectKind::Picture, 1}));
       EXPECT_EQ(m.Find(3), (ObjectRef{ObjectKind::Line, 0}));
     },
     0,
     1,
     0,
     true,
     {}},
    {"ReplacePictureImage",
     [](DocumentModel& m) {
       // The table has no count for this signal, so the case brings its own spy, connected before
       // the first call.
       QSignalSpy replaced(&m, &DocumentModel::pictureReplaced);
       EXPECT_TRUE(m.ReplacePictureImage(2, {ImageClass::Icon, "icon"}, {7, 9}));
       EXPECT_FALSE(m.ReplacePictureImage(0, {ImageClass::Icon, "icon"}, {7, 9}));  // a label
       // One signal after two calls shows that the refused label sent none. The assertion must
       // stop the lambda here, since the next line reads the first entry.
       ASSERT_EQ(replaced.count(), 1);
       EXPECT_EQ(replaced[0][0].toInt(), 2);
     },
     1, 0, 0, true,
     [](const Document& d) {
       EXPECT_EQ(d.Pictures[0].Picture.Class, ImageClass::Icon);
       EXPECT_EQ(d.Pictures[0].Width, 7);
     }},
    {"AddLine goes last",
     [](DocumentModel& m) {
       EXPECT_EQ(m.Find(m.AddLine(LineRecord{})), (ObjectRef{ObjectKind::Line, 1}));
     },
     0,
     1,
     0,
     false,
     {}},
    {"ZoomTo", [](DocumentModel& m) { m.ZoomTo(0.5f, 96); }, 0, 0, 1, false,
     [](const Document& d) {
       // The factor 0.5 is exact in a float, so plain equality holds. Lengths halve with it: left
       // 10 becomes 5, width 100 becomes 50 and font height -16 becomes -8, keeping its sign.
       EXPECT_EQ(d.ZoomFactor, 0.5f);
       EXPECT_EQ(d.Labels[0].Left, 5);
       EXPECT_EQ(d.Labels[0].Width, 50);
       EXPECT_EQ(d.Labels[0].Font.Height, -8);
       // 35 and 37 halve to 17.5 and 18.5, and both must come out as 18: a half goes to the even
       // neighbour. Rounding halves up would give 18 and 19.
       EXPECT_EQ(d.Lines[0].FromX, 18);
       EXPECT_EQ(d.Lines[0].ToX, 18);
     }},
    {"an id that names nothing", [](DocumentModel& m) { m.ResizeObject(9, 1, 1, 1, 1); }, 0, 0, 0, false, {}},
    {"an id of another kind", [](DocumentModel& m) { m.SetLineShape(0, LineShape{}); }, 0, 0, 0, false, {}},
};

class ObjectMutators : public ::testing::TestWithParam<Case> {};

TEST_P(ObjectMutators, ChangeAnnounceAndMark) {
  const Case& c = GetParam();
  DocumentModel m;
  m.ReplaceDocument(FourObjects());
  // The spies are connected only after the document is in place, because ReplaceDocument sends
  // objectsChanged itself and would spoil the counts.
  QSignalSpy edited(&m, &DocumentModel::objectEdited), added(&m, &DocumentModel::objectAdded),
      replaced(&m, &DocumentModel::objectsChanged);
  c.Run(m);
  EXPECT_EQ(edited.count(), c.Edited);
  EXPECT_EQ(added.count(), c.Added);
  EXPECT_EQ(replaced.count(), c.Replaced);
  EXPECT_EQ(m.Modified(), c.Marks);
  // Calling an empty std::function throws, so cases without a Check are passed over.
  if (c.Check) c.Check(m.Doc());
}

INSTANTIATE_TEST_SUITE_P(All, ObjectMutators, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.Name;
  // GoogleTest takes only letters, digits and underscores in a parameter name, so "AddLine goes
  // last" becomes "AddLine_goes_last". Names must stay distinct after this change. The cast keeps
  // a negative char out of isalnum, where it would be undefined.
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

}  // namespace

namespace {

// Builds a command's output so that it can be recognised later: the labels share one text, and the
// lines start at left 1000, well away from the document's own line at 400.
ChartObjects Made(const char* text, int labels, int lines) {
  ChartObjects o;
  for (int i = 0; i < labels; ++i) o.Labels.push_back(LabelRecord{}), o.Labels.back().Lines = {text};
  for (int i = 0; i < lines; ++i) o.Lines.push_back(LineRecord{}), o.Lines.back().Left = 1000 + i;
  return o;
}

// Gives the first line of each label in record order, deleted ones included, with an empty string
// for a label without text.
std::vector<std::string> LabelTexts(const Document& d) {
  std::vector<std::string> t;
  for (const LabelRecord& l : d.Labels) t.push_back(l.Lines.empty() ? "" : l.Lines[0]);
  return t;
}

// A chart command run again replaces what it made before, wherever those
// objects went meanwhile, and nothing else.
TEST(ChartObjects, ARunAgainReplacesOnlyWhatThatCommandMade) {
  DocumentModel m;
  m.ReplaceDocument(FourObjects());
  QSignalSpy replaced(&m, &DocumentModel::objectsChanged);
  m.PlaceChartObjects(ChartPart::WedgeLabels, {});  // no events: no change
  EXPECT_EQ(replaced.count(), 0);
  EXPECT_FALSE(m.Modified());
  m.PlaceChartObjects(ChartPart::WedgeLabels, Made("w1", 2, 2));
  EXPECT_EQ(replaced.count(), 1);
  EXPECT_TRUE(m.Modified());
  m.PlaceChartObjects(ChartPart::Numerals, Made("n", 3, 0));
  LabelRecord own;
  own.Lines = {"mine"};
  m.AddLabel(own);
  // The labels now run: 0 and 1 from the document, 2 and 3 "w1", 4 to 6 "n", 7 "mine".
  EXPECT_EQ(m.LabelMadeBy(2), ChartPart::WedgeLabels);
  EXPECT_EQ(m.LabelMadeBy(4), ChartPart::Numerals);
  EXPECT_EQ(m.LabelMadeBy(7), ChartPart::None);
  EXPECT_EQ(m.LineMadeBy(1), ChartPart::WedgeLabels);

  // Deleting the first label frees the one deleted before it for good:
  // every later record moves down, and the marks with them.
  m.ApplyObjectCommand(DeleteSelection(m.ObjectStates(), std::vector<int>{0}));
  // Of eight labels only old label 1 is gone; label 0 stays as a deleted record. The "w1" labels
  // are now 1 and 2, the numerals 3 to 5 and "mine" 6.
  ASSERT_EQ(m.Doc().Labels.size(), 7u);
  EXPECT_EQ(m.LabelMadeBy(0), ChartPart::None);
  EXPECT_EQ(m.LabelMadeBy(1), ChartPart::WedgeLabels);
  EXPECT_EQ(m.LabelMadeBy(3), ChartPart::Numerals);
  EXPECT_EQ(m.LabelMadeBy(6), ChartPart::None);
  // A label the command made and the user deleted goes too.
  m.ApplyObjectCommand(DeleteSelection(m.ObjectStates(), std::vector<ObjectId>{m.IdOf({ObjectKind::Label, 1})}));
  // The deletion just above freed label 0 in turn, leaving one deleted "w1" and one visible. This
  // run must remove both, along with the two "w1" lines, before its own objects go to the end.
  m.PlaceChartObjects(ChartPart::WedgeLabels, Made("w2", 1, 1));
  EXPECT_EQ(LabelTexts(m.Doc()), (std::vector<std::string>{"n", "n", "n", "mine", "w2"}));
  ASSERT_EQ(m.Doc().Lines.size(), 2u);
  EXPECT_EQ(m.Doc().Lines[0].Left, 400);  // the document's own line
  EXPECT_EQ(m.Doc().Lines[1].Left, 1000);
  // An empty result still clears what the command made before; it changes nothing only when there
  // was nothing to clear.
  m.PlaceChartObjects(ChartPart::Numerals, {});
  EXPECT_EQ(LabelTexts(m.Doc()), (std::vector<std::string>{"mine", "w2"}));

  // A document read anew is all the user's.
  const Document saved = m.Doc();
  m.ReplaceDocument(saved);
  // The "w2" label came from this same command, but its mark did not outlive ReplaceDocument, so
  // it stays and "w3" is added beside it.
  m.PlaceChartObjects(ChartPart::WedgeLabels, Made("w3", 1, 0));
  EXPECT_EQ(LabelTexts(m.Doc()), (std::vector<std::string>{"mine", "w2", "w3"}));
}

// The legend's pictures are the command's too: a run again replaces them
// and leaves the document's own picture; a run is one undo step.
TEST(ChartObjects, TheLegendsPicturesAreReplacedAndUndoneAsOneStep) {
  DocumentModel m;
  m.ReplaceDocument(FourObjects());
  const auto legend = [](const char* text, int entries) {
    ChartObjects o = Made(text, entries, 0);
    for (int i = 0; i < entries; ++i) o.Pictures.push_back(PictureRecord{}), o.Pictures.back().Left = 2000 + i;
    return o;
  };
  // Three pictures join the document's own, so picture 0 is the user's and 1 to 3 are the
  // legend's.
  m.PlaceChartObjects(ChartPart::Legend, legend("a", 3));
  ASSERT_EQ(m.Doc().Pictures.size(), 4u);
  EXPECT_EQ(m.PictureMadeBy(0), ChartPart::None);
  EXPECT_EQ(m.PictureMadeBy(3), ChartPart::Legend);
  EXPECT_EQ(m.UndoName(), "Legend");
  m.PlaceChartObjects(ChartPart::Legend, legend("b", 2));
  ASSERT_EQ(m.Doc().Pictures.size(), 3u);
  EXPECT_EQ(m.Doc().Pictures[0].Left, 300);
  EXPECT_EQ(m.Doc().Pictures[1].Left, 2000);
  // The two empty texts are the document's own labels, the deleted one among them.
  EXPECT_EQ(LabelTexts(m.Doc()), (std::vector<std::string>{"", "", "b", "b"}));
  m.Undo();  // the first run's legend again
  ASSERT_EQ(m.Doc().Pictures.size(), 4u);
  // Picture 3 is the third entry of the first run, at 2000 + 2. Its mark must come back with it,
  // or a later run would leave it behind.
  EXPECT_EQ(m.Doc().Pictures[3].Left, 2002);
  EXPECT_EQ(m.PictureMadeBy(3), ChartPart::Legend);
}

}  // namespace
