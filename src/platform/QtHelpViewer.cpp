#include "platform/QtHelpViewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/ModalStacking.h"
#include "platform/WindowPlacement.h"

namespace {
const QString kScheme = QStringLiteral("help");
const QString kContents = QStringLiteral("contents");

QUrl PageUrl(const QString& page) { return QUrl(kScheme + QLatin1Char(':') + page); }
}  // namespace

// Serves the pages of the help file under "help:" addresses, so that links
// and the browser's own history work without any files on disk.
class HelpBrowser : public QTextBrowser {
 public:
  HelpBrowser(const HelpFile& file, QWidget* parent) : QTextBrowser(parent), file_(file) {
    document()->setDefaultStyleSheet(
        QStringLiteral("body { margin: 6px; } h1, h2 { color: #26323f; } h3 { color: #26323f; margin-top: 14px; }"
                       "a { color: #1f6fc4; text-decoration: none; } li { margin-bottom: 3px; }"));
  }

  QVariant loadResource(int type, const QUrl& url) override {
    if (type != QTextDocument::HtmlResource || url.scheme() != kScheme) return QTextBrowser::loadResource(type, url);
    const std::string key = url.path().toStdString();
    const HelpTopic* topic = file_.FindTopic(key);
    return QString::fromStdString(topic ? HelpTopicHtml(file_, *topic) : HelpContentsHtml(file_));
  }

 private:
  const HelpFile& file_;
};

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(const HelpFile& file) : browser(new HelpBrowser(file, this)) {
    setWindowTitle(QStringLiteral("Sektorix Help"));
    setWindowIcon(ProgramIcon());
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { Open(kContents); });
    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser);
    resize(560, 600);
  }

  void Open(const QString& page) {
    if (browser->source() != PageUrl(page)) browser->setSource(PageUrl(page), QTextDocument::HtmlResource);
  }

  QString Page() const { return browser->source().path(); }

  HelpBrowser* browser;
};

QtHelpViewer::QtHelpViewer(const QByteArray& helpFile)
    : file_(ParseHelpFile(std::string_view(helpFile.constData(), static_cast<size_t>(helpFile.size())))) {}

QtHelpViewer::~QtHelpViewer() { delete window_.data(); }

void QtHelpViewer::ShowContents() { Show(kContents); }

void QtHelpViewer::ShowTopic(const QString& key) {
  const HelpTopic* topic = file_.FindTopic(key.toStdString());
  Show(topic ? QString::fromStdString(topic->key) : kContents);
}

void QtHelpViewer::ShowContext(int helpContext) {
  const HelpTopic* topic = file_.TopicForContext(helpContext);
  Show(topic ? QString::fromStdString(topic->key) : kContents);
}

QWidget* QtHelpViewer::Window() const { return window_.data(); }

QString QtHelpViewer::CurrentPage() const { return window_ ? window_->Page() : QString(); }

void QtHelpViewer::Show(const QString& page) {
  // A window of its own kind that the window manager keeps above the window
  // it belongs to, with no place on top of every other window.
  constexpr Qt::WindowFlags kFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
  const bool created = !window_;
  if (created) window_ = new HelpWindow(file_);
  // A modal dialog blocks every window but its own; asked for help from
  // inside one, the help window becomes the dialog's own so it can be used.
  // Otherwise it belongs to the table window: above that one, and no other.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == window_) modal = window_->parentWidget();
  QWidget* asker = modal ? modal : QApplication::activeWindow();
  if (asker == window_) asker = nullptr;
  if (created || window_->parentWidget() != modal) {
    const QRect geometry = window_->geometry();
    window_->setParent(modal, kFlags);
    window_->setGeometry(geometry);
  }
  if (!modal) {
    window_->winId();
    const QWidget* floating = FloatingWindowOnScreen(window_);
    window_->windowHandle()->setTransientParent(floating ? floating->windowHandle() : nullptr);
  }
  // Opened beside the window that asked, its frame wholly on screen.
  if (!window_->isVisible() && asker) {
    const QRect frame = asker->frameGeometry(), client = asker->geometry();
    const QMargins decoration(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                              frame.bottom() - client.bottom());
    if (const QScreen* screen = asker->screen()) {
      // Before its first showing a window's decoration is not known to Qt,
      // and window managers put the frame or the client area where it asks.
      // Placed with room for the decoration twice above and left of it, the
      // frame is on screen either way.
      const QRect room = screen->availableGeometry().adjusted(decoration.left(), decoration.top(), 0, 0);
      const QRect place = PlaceBeside(frame, window_->size(), decoration, room);
      window_->setGeometry(place.translated(-decoration.left(), -decoration.top()));
    }
  }
  window_->Open(page);
  window_->show();
  window_->raise();
  window_->activateWindow();
}
