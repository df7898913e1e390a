#pragma once
// The program's shell: the one place that knows every window. It creates
// them (Startup.cpp), hands each the window context, and carries out the
// requests one window makes that another window answers.
#include "ui/WindowContext.h"

class TfrmMain;
class TfrmSetClock;
class TfrmClock;
class TAboutBox;
class TfrmSetPage;
class TfrmGrid;
class TfrmEditColor;
class TfrmEditMemo;
class TfrmEditThisLine;
class TfrmEditThisMemo;
class TfrmEditLine;
class TfrmExport;

class Shell final : public ShellRequests {
 public:
  Shell(DocumentModel& model, EditorState& state) : ctx{{}, model, state, *this} {}
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  WindowContext ctx;

  // Created in this order at start-up and deleted at its end.
  TfrmMain* frmMain = nullptr;
  TfrmSetClock* frmSetClock = nullptr;
  TfrmClock* frmClock = nullptr;
  TAboutBox* AboutBox = nullptr;
  TfrmSetPage* frmSetPage = nullptr;
  TfrmEditMemo* frmEditMemo = nullptr;
  TfrmEditThisLine* frmEditThisLine = nullptr;
  TfrmEditThisMemo* frmEditThisMemo = nullptr;
  TfrmGrid* frmGrid = nullptr;
  TfrmEditColor* frmEditColor = nullptr;
  TfrmEditLine* frmEditLine = nullptr;
  TfrmExport* frmExport = nullptr;

  // Forgets every window (they are being taken down).
  void ForgetWindows();

  bool Closing() const override;
  void ShowFormatClock() override;
  void ShowFormatPage() override;
  void ShowAboutBox() override;
  void ShowExport() override;
  std::optional<PageSettings> PageDialogFields() const override;
  void ShowFormatLabels() override;
  void ShowFormatLines() override;
  void EditLabelProperties(ObjectId label) override;
  void EditLineProperties(ObjectId line) override;
  void ReplacePictureFromFile(ObjectId picture) override;
  std::optional<ObjectId> InsertPictureFromFile() override;
  std::optional<EventRow> ChooseRowColors(int row, const EventRow& current) override;
  std::optional<CalendarDayChoice> ChooseCalendarDay(const QString& fileName, TimeScale scale, QDate day,
                                                     QTime from) override;
  std::vector<QAction*> DocumentCommands() const override;
  void ShowTableWindow() override;
  void ActivateMainWindow() override;
  void FocusTopPanel() override;

  bool PageHasSelection() const override;
  void DeletePageSelection() override;
  void UndeletePageObjects() override;
  void SelectAllPageObjects() override;
  void MakePageObject(TToolMode tool) override;
  EditMenuEnabled PageEditMenu() const override;
};
