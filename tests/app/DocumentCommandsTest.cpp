// The File menu's document commands on the real windows, offscreen: the save
// and replace questions, the names they choose, what Open and New leave, and
// the recent-file entries.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "ScriptedDialogs.h"
#include "WindowCaption.h"
#include "app/Shell.h"
#include "app/Startup.h"
#include "app/ui/TfrmMain.h"
#include "clock/ui/TfrmSetClock.h"
#include "document/DocumentCodec.h"
#include "editor/DocumentModel.h"
#include "editor/EditorState.h"
#include "objects/ui/TfrmClock.h"
#include "platform/HelpViewer.h"
#include "platform/RecentFiles.h"
#include "table/TableText.h"

namespace {
class DocumentCommands : public ::testing::Test {
 protected:
  ScriptedDialogs dialogs;
  RecordingHelpViewer help;
  MemoryPreferenceStore store;
  DocumentModel model;
  EditorState state;
  Shell ws{model, state};
  QTemporaryDir dir;

  void SetUp() override {
    ws.ctx.services.dialogs = &dialogs;
    ws.ctx.services.help = &help;
    ws.ctx.services.settings = &store;
    CreateWindows(ws);
  }
  void TearDown() override { DestroyWindows(ws); }

  TfrmMain& Main() { return *ws.frmMain; }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  void TypeRow(int row, const char* start, const char* event) {
    model.StoreCell(row, EventField::Start, start);
    model.StoreCell(row, EventField::Event, event);
  }
  // A document file of `rows` numbered rows, with a page of 5 x 7 inches.
  QString WriteDocument(const char* name, int rows, float pageWidth = 5) {
    Document doc;
    doc.Page.Width = pageWidth;
    doc.Page.Height = 7;
    for (int r = 1; r <= rows; ++r) doc.Table.Row(r).Event = "row " + std::to_string(r);
    const std::string bytes = EncodeDocument(doc);
    QFile f(Path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return Path(name);
  }
  QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList RecentCaptions() {
    QStringList out;
    for (QAction* a : Main().MruList->Items()) out << a->text();
    return out;
  }
};
}  // namespace

TEST_F(DocumentCommands, NewAsksOnlyWhenModifiedAndKeepsTheSettings) {
  PageSettings page;
  page.Width = 6;
  model.ApplyPageSettings(page);
  TypeRow(3, "10:00", "kept until New");
  model.SetDocumentFileName(Path("week.sek"));
  model.SetModified(false);
  Main().FileNew();
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_TRUE(model.Doc().Table.IsEmptyRow(3));
  EXPECT_EQ(model.Doc().Page.Width, 6);
  EXPECT_EQ(Caption(Main()), "Sektorix");

  // Modified and untitled: the question names the placeholder; Cancel keeps
  // everything.
  TypeRow(1, "01:00", "typed");
  dialogs.Answers = {MsgResult::Cancel};
  Main().FileNew();
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Do you want to save changes to Untitled.sek?");
  EXPECT_EQ(dialogs.Messages[0].Default, MsgResult::Yes);
  EXPECT_EQ(model.Doc().Table.Row(1).Event.str(), "typed");
  EXPECT_TRUE(model.Modified());
  EXPECT_EQ(Caption(Main()), "Sektorix*");
}

// The caption marks unsaved changes and nothing else: an edit adds the
// marker, saving and Undo back to the saved state take it away, and a "[*]"
// in the file's own name stays as it is.
TEST_F(DocumentCommands, TheCaptionMarksUnsavedChanges) {
  QDir(dir.path()).mkdir(QStringLiteral("a[*]b"));
  const QString path = Path("a[*]b/plan.sek");
  dialogs.SaveNames = {path};
  Main().FileSaveAs();
  EXPECT_EQ(Caption(Main()), "Sektorix - " + path);
  TypeRow(1, "01:00", "typed");
  EXPECT_EQ(Caption(Main()), "Sektorix - " + path + "*");
  Main().FileSave();
  EXPECT_EQ(Caption(Main()), "Sektorix - " + path);
  model.StoreCell(2, EventField::Event, "more");
  model.Undo();
  EXPECT_FALSE(model.Modified());
  EXPECT_EQ(Caption(Main()), "Sektorix - " + path);
}

TEST_F(DocumentCommands, SaveAsAddsTheExtensionOnlyToNamesWithoutAnyDot) {
  QDir(dir.path()).mkdir(QStringLiteral("v1.0"));
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"week", "week.sek"},
      {"week.", "week."},          // a name ending in a dot is used as it is
      {"v1.0/week", "v1.0/week"},  // the dot of the folder counts
      {"plan.txt", "plan.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    dialogs.SaveNames = {Path(c.chosen)};
    Main().FileSaveAs();
    EXPECT_EQ(model.DocumentFileName(), Path(c.written));
    EXPECT_EQ(Bytes(Path(c.written)).size(), 117);
    EXPECT_EQ(Caption(Main()), "Sektorix - " + Path(c.written));
    EXPECT_FALSE(model.Modified());
  }
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(dialogs.FileDialogsShown.at(0).InitialPath, "Untitled.sek");
  EXPECT_EQ(dialogs.FileDialogsShown.at(0).Filter, "Sektorix Files (*.sek);;All Files (*.*)");
  EXPECT_FALSE(dialogs.FileDialogsShown.at(0).ConfirmOverwrite);
  EXPECT_EQ(RecentCaptions().at(0), "&1 " + Path("plan.txt"));
}

TEST_F(DocumentCommands, TheReplaceQuestionDefaultsToNoAndNoAsksForAnotherName) {
  WriteDocument("other.sek", 2);
  const QByteArray before = Bytes(Path("other.sek"));
  TypeRow(1, "01:00", "mine");
  dialogs.SaveNames = {Path("other.sek"), Path("other.sek"), Path("mine.sek")};
  dialogs.Answers = {MsgResult::No, MsgResult::Yes};
  Main().FileSaveAs();
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Do you want to replace the existing " + Path("other.sek") + "?");
  EXPECT_EQ(dialogs.Messages[0].Default, MsgResult::No);
  EXPECT_EQ(dialogs.Messages[0].Icon, MsgIcon::Warning);
  // Yes replaced it; the third name was never asked for.
  EXPECT_NE(Bytes(Path("other.sek")), before);
  EXPECT_EQ(model.DocumentFileName(), Path("other.sek"));
  EXPECT_EQ(dialogs.SaveNames.size(), 1u);

  // Saving under the document's own name never asks.
  dialogs.Messages.clear();
  dialogs.SaveNames = {Path("other.sek")};
  Main().FileSaveAs();
  EXPECT_TRUE(dialogs.Messages.empty());

  // Cancel in the question saves nothing.
  dialogs.SaveNames = {Path("third.sek")};
  WriteDocument("third.sek", 1);
  const QByteArray third = Bytes(Path("third.sek"));
  dialogs.Answers = {MsgResult::Cancel};
  Main().FileSaveAs();
  EXPECT_EQ(Bytes(Path("third.sek")), third);
  EXPECT_EQ(model.DocumentFileName(), Path("other.sek"));
}

TEST_F(DocumentCommands, SaveWritesInPlaceOrFallsBackToSaveAsWhenTheFileHasGone) {
  dialogs.SaveNames = {Path("week")};
  Main().FileSave();  // untitled: Save As
  ASSERT_EQ(model.DocumentFileName(), Path("week.sek"));
  TypeRow(5, "05:00", "five");
  Main().FileSave();
  EXPECT_EQ(dialogs.FileDialogsShown.size(), 1u);
  EXPECT_EQ(Bytes(Path("week.sek")).size(), 117 + 127);
  EXPECT_FALSE(model.Modified());

  QFile::remove(Path("week.sek"));
  TypeRow(6, "06:00", "six");
  dialogs.SaveNames = {std::nullopt};  // the user cancels
  Main().FileSave();
  EXPECT_EQ(dialogs.FileDialogsShown.size(), 2u);
  EXPECT_TRUE(model.Modified());
}

TEST_F(DocumentCommands, AFailedSaveKeepsTheOldFileModifiedAndTheRecentList) {
  const QString target = WriteDocument("kept.sek", 3);
  const QByteArray before = Bytes(target);
  ASSERT_TRUE(Main().OpenFile(target));
  const QStringList recent = RecentCaptions();
  TypeRow(9, "09:00", "new");
  // A folder where the file should be: nothing can be written there.
  dialogs.SaveNames = {Path("folder.sek")};
  QDir(dir.path()).mkdir(QStringLiteral("folder.sek"));
  dialogs.Answers = {MsgResult::Yes};
  Main().FileSaveAs();
  ASSERT_EQ(dialogs.Messages.size(), 2u);  // the replace question, then the error
  EXPECT_TRUE(dialogs.Messages[1].Text.startsWith("Cannot create file " + Path("folder.sek")))
      << dialogs.Messages[1].Text.toStdString();
  EXPECT_EQ(dialogs.Messages[1].Icon, MsgIcon::Error);
  EXPECT_TRUE(model.Modified());
  EXPECT_EQ(RecentCaptions(), recent);
  EXPECT_EQ(model.DocumentFileName(), Path("folder.sek"));  // the chosen name stays, as the title does
  EXPECT_EQ(Bytes(target), before);
}

TEST_F(DocumentCommands, OpenAsksFirstAndLoadsTheChosenFile) {
  const QString doc = WriteDocument("five.sek", 5);
  TypeRow(1, "01:00", "unsaved");
  // Yes, then the save dialog is cancelled: nothing is loaded.
  dialogs.OpenNames = {doc};
  dialogs.Answers = {MsgResult::Yes};
  Main().FileOpen();
  EXPECT_EQ(model.Doc().Table.Row(1).Event.str(), "unsaved");
  EXPECT_TRUE(model.Modified());

  dialogs.OpenNames = {doc};
  dialogs.Answers = {MsgResult::No};
  const int renders = ws.frmClock->ClockRenders();
  Main().FileOpen();
  EXPECT_EQ(ws.frmClock->ClockRenders() - renders, 1);
  EXPECT_EQ(model.Doc().Table.Row(5).Event.str(), "row 5");
  EXPECT_EQ(model.Doc().Page.Width, 5);
  EXPECT_FALSE(model.Modified());
  EXPECT_EQ(Caption(Main()), "Sektorix - " + doc);
  EXPECT_EQ(RecentCaptions(), QStringList{"&1 " + doc});
  // The Format dialogs' fields follow the document.
  EXPECT_EQ(ws.frmSetClock->Fields(), model.Doc().Clock);
}

TEST_F(DocumentCommands, AFileThatDoesNotLoadKeepsTheOpenDocumentAndSaysWhy) {
  const QString good = WriteDocument("good.sek", 4, 6);
  QByteArray cut = Bytes(WriteDocument("cut.sek", 3, 9));
  cut.chop(20);
  QFile f(Path("cut.sek"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(cut);
  f.close();
  QFile jpeg(Path("photo.jpg"));  // a JPEG's first bytes: no document
  ASSERT_TRUE(jpeg.open(QIODevice::WriteOnly));
  jpeg.write(QByteArray::fromHex("FFD8FFE000104A46494600010101004800480000FFDB0043000806060706050806070709090808"));
  jpeg.close();
  for (const QString& bad : {Path("cut.sek"), Path("missing.sek"), dir.path(), Path("photo.jpg")}) {
    SCOPED_TRACE(bad.toStdString());
    dialogs.Messages.clear();
    ASSERT_TRUE(Main().OpenFile(good));
    TypeRow(9, "09:00", "typed, not saved");
    const Document before = model.Doc();
    dialogs.OpenNames = {bad};
    dialogs.Answers = {MsgResult::No};  // do not save the changes first
    Main().FileOpen();
    ASSERT_EQ(dialogs.Messages.size(), 2u);  // the save question, then the failure
    const QStringList lines = dialogs.Messages[1].Text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "Cannot open " + bad);
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_EQ(dialogs.Messages[1].Icon, MsgIcon::Error);
    EXPECT_EQ(model.Doc().Table.Row(9).Event.str(), "typed, not saved");
    EXPECT_EQ(model.Doc().Table.Row(4).Event.str(), "row 4");
    EXPECT_EQ(model.Doc().Page, before.Page);
    EXPECT_EQ(model.Doc().Clock, before.Clock);
    EXPECT_EQ(model.DocumentFileName(), good);
    EXPECT_EQ(Caption(Main()), "Sektorix - " + good + "*");  // still with its unsaved row
    EXPECT_TRUE(model.Modified());
  }
}

TEST_F(DocumentCommands, OpenLaysOutEveryCustomLineFromItsSlantAtTheZoomInForce) {
  struct Case {
    float zoom;
    TSlantType slant;
    TLineType kind;
    int penWidth;
    TPoint from, to;  // after the load; every line is stored as a dot at (0,0)
  } cases[] = {
      {1.0f, slLeftToRight, ltCustom, 1, {4, 4}, {196, 96}},
      {1.0f, slRightToLeft, ltCustom, 1, {4, 96}, {196, 4}},
      {1.0f, slVertical, ltCustom, 1, {4, 4}, {4, 96}},
      {1.0f, slHorizontal, ltCustom, 1, {4, 4}, {196, 4}},
      {2.0f, slLeftToRight, ltCustom, 1, {8, 8}, {192, 92}},
      {1.0f, slLeftToRight, ltCustom, 21, {10, 10}, {190, 90}},  // a thick pen's margin
      {0.8f, slLeftToRight, ltCustom, 1, {4, 4}, {196, 96}},     // no zoom step: the zoom of before
      {1.0f, slLeftToRight, ltTop, 1, {0, 0}, {199, 0}},         // a fixed kind: the ends it is painted with
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " slant " << int(c.slant) << " kind " << int(c.kind));
    Document doc;
    doc.ZoomFactor = c.zoom;
    LineRecord line;
    line.Width = 200;
    line.Height = 100;
    line.SlantType = c.slant;
    line.Line = c.kind;
    line.Pen.Width = c.penWidth;
    doc.Lines = {line};
    const std::string bytes = EncodeDocument(doc);
    QFile f(Path("line.sek"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    f.close();
    ASSERT_TRUE(Main().OpenFile(Path("line.sek")));
    ASSERT_EQ(model.Doc().Lines.size(), 1u);
    const LineRecord& loaded = model.Doc().Lines[0];
    EXPECT_EQ((TPoint{loaded.FromX, loaded.FromY}), c.from);
    EXPECT_EQ((TPoint{loaded.ToX, loaded.ToY}), c.to);
    EXPECT_FALSE(model.Modified());
  }
}

TEST_F(DocumentCommands, LabelsKeepTheirKeyboardOrderAndThoseWithoutAPlaceComeLast) {
  Document doc;
  doc.Labels.resize(3);
  doc.Labels[0].TabOrder = 5;  // a file may order them otherwise than its records, with gaps
  doc.Labels[2].TabOrder = 0;
  const std::string bytes = EncodeDocument(doc);
  QFile f(Path("labels.sek"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  f.close();
  ASSERT_TRUE(Main().OpenFile(Path("labels.sek")));
  ASSERT_EQ(model.Doc().Labels.size(), 3u);
  EXPECT_EQ(model.Doc().Labels[0].TabOrder, 1);
  EXPECT_EQ(model.Doc().Labels[1].TabOrder, 2);
  EXPECT_EQ(model.Doc().Labels[2].TabOrder, 0);
  // Written back, each label names its place.
  const DocumentDecodeResult again = DecodeDocument(EncodeDocument(model.Doc()));
  ASSERT_TRUE(again);
  EXPECT_EQ(again.Doc->Labels[1].TabOrder, 2);
}

TEST_F(DocumentCommands, AVanishedRecentEntryIsDroppedWithOneMessage) {
  const QString a = WriteDocument("a.sek", 1);
  const QString b = WriteDocument("b.sek", 2);
  ASSERT_TRUE(Main().OpenFile(a));
  ASSERT_TRUE(Main().OpenFile(b));
  EXPECT_EQ(RecentCaptions(), (QStringList{"&1 " + b, "&2 " + a}));
  QFile::remove(a);
  Main().MruList->Items()[1]->trigger();
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Cannot open " + a + "\nno such file");
  EXPECT_EQ(RecentCaptions(), QStringList{"&1 " + b});

  // A good entry goes back on top.
  const QString c = WriteDocument("c.sek", 3);
  ASSERT_TRUE(Main().OpenFile(c));
  Main().MruList->Items()[1]->trigger();  // b
  EXPECT_EQ(RecentCaptions(), (QStringList{"&1 " + b, "&2 " + c}));
  EXPECT_EQ(model.Doc().Table.Row(2).Event.str(), "row 2");
}

TEST_F(DocumentCommands, YesInTheCloseQuestionSavesAndCloses) {
  TypeRow(2, "02:00", "two");
  dialogs.Answers = {MsgResult::Yes};
  dialogs.SaveNames = {Path("closing")};  // the save question's loop adds no extension
  EXPECT_TRUE(Main().close());
  const DocumentDecodeResult saved = DecodeDocument(Bytes(Path("closing")).toStdString());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved.Doc->Table.Row(2).Event.str(), "two");
}
