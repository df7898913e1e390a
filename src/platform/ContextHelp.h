#pragma once
// Context help: widgets carry help context numbers in the property
// "HelpContext" (set with SetHelpContext), and F1
// shows the topic of the nearest one, starting from the widget with the
// keyboard focus and going out through its parents to its window.
#include <QObject>

class HelpViewer;
class QWidget;

inline constexpr char kHelpContextProperty[] = "HelpContext";

void SetHelpContext(QWidget* widget, int helpContext);
// The number of the widget or its nearest parent that has one; 0 when none.
int HelpContextOf(const QWidget* widget);

// An application-wide event filter: F1 pressed anywhere shows the help
// context of the focus widget (or of the active window when nothing has the
// focus), or the contents when none has a number.
class ContextHelpFilter : public QObject {
 public:
  explicit ContextHelpFilter(HelpViewer& help, QObject* parent = nullptr);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HelpViewer& help_;
};

// Installs the filter on the running application; it lives as long as the
// application (or until deleted).
ContextHelpFilter* InstallContextHelp(HelpViewer& help);
