/*
 * Shows the setup window's modal dialogs with Qt's QMessageBox, QFileDialog and QProgressDialog.
 * Messages and questions block in exec() until dismissed. The folder browser adds the card
 * search's results to its side bar as soon as the search has finished, either before exec() or
 * during it. A progress dialog lives exactly as long as the QtProgress returned to the caller, and
 * qtSetupDialogs() hands every window the same stateless instance.
 */
#include "setup/setupdialogs.h"

#include "actions/cardsearch.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QUrl>

namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Critical:
        return QMessageBox::Critical;
    }
    // Reached only for a value outside the three listed kinds, which then shows no icon.
    return QMessageBox::NoIcon;
}

// A busy indicator (no range) under the text, and Cancel.
class QtProgress final : public SetupProgress
{
public:
    QtProgress(QWidget *owner, const QString &title, const QString &text,
               std::function<void()> cancel)
        : m_dialog(new QProgressDialog(text, QProgressDialog::tr("Cancel"), 0, 0, owner))
    {
        // A 0..0 range turns the bar into a busy indicator; with auto reset and auto close off,
        // the dialog stays up until the QtProgress is destroyed.
        m_dialog->setWindowTitle(title);
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        // Cancel and the closing of the dialog emit canceled; Esc only rejects it.
        QObject::connect(m_dialog, &QProgressDialog::canceled, m_dialog, cancel);
        // Both signals lead to cancel, so every way of dismissing the dialog reaches the caller.
        QObject::connect(m_dialog, &QDialog::rejected, m_dialog, cancel);
        m_dialog->show();
    }
    // If the owner already deleted the dialog, the QPointer is null and the delete does nothing;
    // setText checks the same way.
    ~QtProgress() override { delete m_dialog; }
    void setText(const QString &text) override
    {
        if (m_dialog)
            m_dialog->setLabelText(text);
    }

private:
    QPointer<QProgressDialog> m_dialog; // its owner may delete it first
};

class QtSetupDialogs final : public SetupDialogs
{
public:
    void showMessage(QWidget *owner, const QString &title, MessageKind kind, const QString &text,
                     const QString &detail) override
    {
        QMessageBox box(iconOf(kind), title, text, QMessageBox::Ok, owner);
        // Plain text: a message may quote a mail server's reply or a path, never markup.
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(detail);
        box.exec();
    }

    bool ask(QWidget *owner, const QString &title, const QString &question) override
    {
        QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Yes | QMessageBox::No,
                        owner);
        // Makes Enter answer No, so confirming needs an explicit Yes.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    std::optional<QString> chooseFolder(QWidget *owner, const QString &title,
                                        const QString &startFolder,
                                        const CardSearch &search) override
    {
        const QString opened = startFolder.isEmpty() ? QDir::homePath() : startFolder;
        QFileDialog browser(owner, title, opened);
        browser.setFileMode(QFileDialog::Directory);
        // Windows' own browser shows its removable drives by itself. Elsewhere Qt's own: a
        // desktop's browser may ignore the side bar, and the side bar is where the cards are.
#ifdef Q_OS_WIN
        browser.setOptions(QFileDialog::ShowDirsOnly);
#else
        browser.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
#endif
        // The default places are taken once, so a repeated cardsFound() puts the cards before them
        // without piling up.
        const QList<QUrl> places = browser.sidebarUrls();
        // Captured before exec(), so that cardsFound() can tell whether the user has left the
        // starting folder.
        const QString home = QDir(opened).absolutePath();
        const auto cardsFound = [&] {
            QList<QUrl> sideBar;
            for (const QString &card : search.cards())
                sideBar.append(QUrl::fromLocalFile(card));
            browser.setSidebarUrls(sideBar + places);
            // The browser jumps only when the caller gave no start folder and the user is still at
            // the home path it opened with.
            if (startFolder.isEmpty() && !search.folder().isEmpty()
                && browser.directory().absolutePath() == home)
                browser.setDirectory(search.folder());
        };
        if (search.isFinished())
            cardsFound();
        else
            QObject::connect(&search, &CardSearch::finished, &browser, cardsFound);
        if (browser.exec() != QDialog::Accepted || browser.selectedFiles().isEmpty())
            return std::nullopt;
        const QString folder = browser.selectedFiles().constFirst();
        if (folder.isEmpty())
            return std::nullopt;
        return folder;
    }

    std::unique_ptr<SetupProgress> openProgress(QWidget *owner, const QString &title,
                                                const QString &text,
                                                std::function<void()> cancel) override
    {
        return std::make_unique<QtProgress>(owner, title, text, std::move(cancel));
    }
};

} // namespace

SetupDialogs &qtSetupDialogs()
{
    // A function-local static, built on the first call and shared by every window afterwards.
    static QtSetupDialogs dialogs;
    return dialogs;
}
