#pragma once

#include "dialogs/help_viewer.h"

#include <QPointer>

class QTextBrowser;
class QWidget;

namespace morvo {

// Shows the help page in a window of its own, opened at the topic of the context. One window
// serves every request; it stays open beside the program's windows until the user closes it.
class QtHelpViewer : public HelpViewer {
public:
    QtHelpViewer() = default;
    ~QtHelpViewer() override;
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;

    void show(const std::filesystem::path& file, int context) override;

private:
    QTextBrowser* browser();

    QPointer<QWidget> window_;
};

}  // namespace morvo
