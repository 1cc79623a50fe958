/*
 * Shows help files in one top-level text browser window that is made on first use and made again
 * after the user closes it. Each call brings the window to the front, loads or reloads the file,
 * scrolls to the top and then to the anchor for the given context, or shows a message when the
 * file cannot be read. The window title follows the page's own title and uses a fixed title when
 * the page has none.
 */
#include "qt/qt_help_viewer.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <fstream>

namespace morvo {

namespace {

const QString kTitle = QStringLiteral("Pomoc");

bool readable(const std::filesystem::path& file)
{
    // The file must be a regular file that actually opens, so a directory or a file without read
    // rights counts as unreadable.
    return std::filesystem::is_regular_file(file) && std::ifstream(file).good();
}

}  // namespace

// If the user closed the window, WA_DeleteOnClose has already deleted it and the guarded pointer
// is null.
QtHelpViewer::~QtHelpViewer() { delete window_.data(); }

QTextBrowser* QtHelpViewer::browser()
{
    // A null pointer also covers a window the user closed, so the window is built again here.
    if (!window_) {
        window_ = new QWidget(nullptr, Qt::Window);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->resize(760, 640);
        auto* layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QTextBrowser(window_));
    }
    // The layout holds exactly one text browser, which findChild returns.
    return window_->findChild<QTextBrowser*>();
}

void QtHelpViewer::show(const std::filesystem::path& file, int context)
{
    QTextBrowser* view = browser();
    window_->show();
    window_->raise();
    window_->activateWindow();

    const std::filesystem::path path = std::filesystem::absolute(file);
    // The message stands in the page's place, and the source is left as it was, so a later call
    // for the same file reloads it.
    if (!readable(path)) {
        view->setHtml(QStringLiteral("<p>Nie można otworzyć pliku pomocy: %1</p>")
                          .arg(QString::fromStdString(path.string()).toHtmlEscaped()));
        window_->setWindowTitle(kTitle);
        return;
    }
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path.string()));
    if (view->source() == url)
        view->reload();   // the page may have changed, or a message may stand in its place
    else
        view->setSource(url);
    // Scrolling to the top first means that when no anchor matches, the page still starts at its
    // beginning.
    view->verticalScrollBar()->setValue(0);
    // The anchor name is the prefix followed by the context in decimal.
    view->scrollToAnchor(QString::fromLatin1(kHelpContextAnchorPrefix) + QString::number(context));
    const QString title = view->documentTitle();
    window_->setWindowTitle(title.isEmpty() ? kTitle : title);
}

}  // namespace morvo
