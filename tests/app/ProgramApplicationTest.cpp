// The program's application object, each case in a child process of its
// own: a process has one application, and the memory case sets a limit.
#include "app/ProgramApplication.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QEvent>
#include <QTimer>
#include <functional>
#include <new>

#include "editor/DocumentModel.h"
#include "support/ChildProcess.h"

namespace {
// Runs `handler` on every event of the user type, as a window runs a command.
class CommandTarget : public QObject {
 public:
  std::function<void()> handler;
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    handler();
    return true;
  }
};

int argc = 1;
char name[] = "program_application_tests";
char* argv[] = {name, nullptr};
}  // namespace

// A handler that runs out of memory ends its event, not the program: the
// events after it run, and the program is told once, after them.
TEST(ProgramApplication, AHandlerOutOfMemoryEndsItsEventNotTheProgram) {
  EXPECT_EQ(RunInChild([](Findings& f) {
              ProgramApplication app(argc, argv);
              int told = 0;
              bool ranAfter = false;
              app.OnOutOfMemory = [&] {
                ++told;
                f.Check(ranAfter, "told before the events after the failure ran");
              };
              CommandTarget target;
              target.handler = [] { throw std::bad_alloc(); };
              QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
              QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
              QTimer::singleShot(0, &app, [&] { ranAfter = true; });
              for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
              f.Check(ranAfter, "the events after the failure did not run");
              f.Check(told == 1, "told " + std::to_string(told) + " times");
            }),
            "");
}

// A command on a document of much label text, whose undo step takes a copy
// of it, with room for the document but not for the copy: the command fails,
// the program goes on, and the document is as it was.
TEST(ProgramApplication, ACommandWithoutRoomForItsUndoStepLeavesTheDocument) {
  Document big;
  big.Labels.resize(200);
  for (LabelRecord& r : big.Labels)
    for (int line = 0; line < 64; ++line) r.Lines.push_back(std::string(4000, 'x'));
  const std::size_t bytes = 200 * 64 * 4000;
  EXPECT_EQ(RunInChild([&](Findings& f) {
              ProgramApplication app(argc, argv);
              DocumentModel model;
              model.ReplaceDocument(std::move(big));
              bool told = false;
              app.OnOutOfMemory = [&] { told = true; };
              CommandTarget formatPage;
              formatPage.handler = [&] {
                PageSettings page = model.Doc().Page;
                page.Width = 20;
                model.ApplyPageSettings(page);
              };
              const rlim_t room = AddressSpaceInUse() + bytes / 2;
              const rlimit limit{room, room};
              f.Check(::setrlimit(RLIMIT_AS, &limit) == 0, "setrlimit failed");
              QCoreApplication::postEvent(&formatPage, new QEvent(QEvent::User));
              for (int i = 0; i < 2; ++i) QCoreApplication::processEvents();
              f.Check(told, "not told");
              f.Check(model.Doc().Page.Width != 20, "the page changed");
              f.Check(!model.CanUndo(), "a step was recorded");
              f.Check(model.Doc().Labels.size() == 200, "labels lost");
            }),
            "");
}
