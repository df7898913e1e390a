#pragma once
// The program's application object. Every command of the user's begins with
// an event. When memory runs out in a handler (a std::bad_alloc that nothing
// nearer the command took), the event ends there instead of the program, and
// once the handler has unwound the program is told, to say so and show the
// windows the document again.
#include <QApplication>
#include <functional>

class ProgramApplication : public QApplication {
 public:
  using QApplication::QApplication;

  // Called after the event whose handler ran out of memory; once for
  // several failures before it runs.
  std::function<void()> OnOutOfMemory;

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  bool pending_ = false;
};
