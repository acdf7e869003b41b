/*
 * Turns a file dialog request into a configured QFileDialog, runs it modally and turns the outcome
 * into an answer. Opening and saving share show(), which differs by direction only in the accept
 * mode and the file mode. While the dialog is open, CheckedFileDialog steps in before Qt's own
 * acceptance to check the folder. Names pass through QFile's encoding in both directions, so the
 * caller deals in the bytes the file system uses.
 */
#include "desktop/qt_file_dialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

#include "platform/prompts.h"
#include "desktop/qt_text.h"

namespace grocella {

namespace {

// Drops a description's own "(patterns)" ending, which Qt would otherwise read as the
// patterns.
QString withoutPatterns(QString description) {
    // "Text files (*.txt)" becomes "Text files". Only the last bracketed part goes, so "Lists
    // (old) (*.txt)" keeps "(old)", and a description without an opening bracket stays whole.
    description = description.trimmed();
    if (description.endsWith(QLatin1Char(')'))) {
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open >= 0)
            description.truncate(open);
    }
    return description.trimmed();
}

// A save dialog that, like the desktop's own, refuses a name in a folder that does not exist
// and stays open.
class CheckedFileDialog final : public QFileDialog {
public:
    CheckedFileDialog(QWidget* parent, const QString& caption, Prompts& prompts)
        : QFileDialog(parent, caption), m_prompts(prompts) {}
    bool pathMustExist = false;

protected:
    void accept() override {
        const QStringList files = selectedFiles();
        if (pathMustExist && acceptMode() == AcceptSave && !files.isEmpty()) {
            const QFileInfo chosen(files.first());
            // A name that is itself a folder goes on to QFileDialog, which moves into it instead
            // of accepting it.
            if (!chosen.isDir() && !chosen.absoluteDir().exists()) {
                const QString text = QStringLiteral("The folder %1 does not exist.\nCheck the "
                                                    "path and try again.")
                                         .arg(QDir::toNativeSeparators(chosen.absolutePath()));
                m_prompts.messageBox(toCp1252(text), MsgFlags::Exclamation,
                                     toCp1252(windowTitle()));
                // Leaving without the base call keeps the dialog open, with the typed name still
                // there to correct.
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    Prompts& m_prompts;
};

} // namespace

QStringList qtNameFilters(const std::vector<FileFilter>& filters) {
    QStringList names;
    for (const FileFilter& filter : filters) {
        QStringList patterns;
        for (const std::string& pattern : filter.patterns)
            patterns << (pattern == "*.*" ? QStringLiteral("*") : fromCp1252(pattern));
        // Qt reads the bracketed, space-separated list as the patterns: "Text files" with *.txt
        // and *.csv gives "Text files (*.txt *.csv)".
        names << withoutPatterns(fromCp1252(filter.description)) + QStringLiteral(" (") +
                     patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return names;
}

FileDialogAnswer QtFileDialogs::showOpen(const FileDialogRequest& request) {
    return show(request, false);
}

FileDialogAnswer QtFileDialogs::showSave(const FileDialogRequest& request) {
    return show(request, true);
}

FileDialogAnswer QtFileDialogs::show(const FileDialogRequest& request, bool saving) {
    CheckedFileDialog dialog(m_parent, fromCp1252(request.title), m_prompts);
    dialog.setObjectName(QStringLiteral("fileDialog"));
    // The checks in accept() and the search for the button box below also depend on Qt's own
    // widgets being used.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving has to allow a name that does not exist yet, so fileMustExist counts only when
    // opening.
    dialog.setFileMode(!saving && request.fileMustExist ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog.pathMustExist = request.pathMustExist;

    const QStringList filters = qtNameFilters(parseFileFilter(request.filter));
    dialog.setNameFilters(filters);
    // The request counts filters from 1, so 2 selects filters.at(1). An index of 0 or past the end
    // leaves the dialog's own choice.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    dialog.setDefaultSuffix(fromCp1252(request.defaultExt));
    if (!request.initialFolder.empty())
        dialog.setDirectory(QFile::decodeName(request.initialFolder.c_str()));
    if (!request.fileName.empty())
        dialog.selectFile(QFile::decodeName(request.fileName.c_str()));

    if (request.showHelp && m_showHelp) {
        // The box is found by the object name Qt gives it inside the dialog; if there is none, the
        // dialog opens without a Help button.
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
            buttons->addButton(QDialogButtonBox::Help)->setObjectName(QStringLiteral("helpButton"));
            const int context = request.helpContext;
            QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog,
                             [this, context] { m_showHelp(context); });
        }
    }

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {FileDialogErr::Cancel, "Cancel was selected.", {}, {}};
    const QString chosen = dialog.selectedFiles().first();
    const std::string path = QFile::encodeName(chosen).toStdString();
    // The length is counted in encoded bytes, not characters, and must stay below the limit: a
    // limit of 260 accepts at most 259 bytes.
    if (static_cast<int>(path.size()) >= request.maxFileSize)
        return {FileDialogErr::BufferTooSmall, "The chosen file name is too long.", {}, {}};
    return {0, {}, path, QFile::encodeName(QFileInfo(chosen).fileName()).toStdString()};
}

} // namespace grocella
