#pragma once

#include "netcfg/result.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CardSearch;

// What a setup's actions (Generate, Read, the folder choice) need of the face they run in: a
// setup window, or the command line.

enum class MessageKind {
    Information, // a step went as asked
    Warning, // the step goes on, but something may be wrong
    Critical, // the step failed: nothing was written or read
};

class ActionHost
{
public:
    virtual ~ActionHost() = default;

    // Tells the user, and returns once the user has seen it (a window waits for OK). detail,
    // when given, is a second part beneath the text, such as the path of the file written.
    virtual void showMessage(MessageKind kind, const QString &text, const QString &detail) = 0;
    void showMessage(MessageKind kind, const QString &text) { showMessage(kind, text, {}); }

    // Asks before a step that may not be what the user wants: true for Yes (go on), false for
    // No. A window waits for the answer; the command line, which cannot ask, shows the
    // question as a warning and goes on.
    virtual bool confirm(const QString &question) = 0;

    // The folder browser, under the face's own title, opened at once at startFolder or, when
    // it is empty, at the user's home folder; it offers the cards that search finds beside
    // it, and, from the home folder, moves to search.folder() when the search finishes while
    // the user has not moved. The chosen folder, or nothing when the user cancelled.
    virtual std::optional<QString> chooseFolder(const QString &startFolder,
                                                const CardSearch &search)
        = 0;

    // Runs the card writer's write (write), returning its result: the command line on its own
    // thread; a window on another, so that it answers meanwhile.
    virtual Result<void> runWrite(const std::function<Result<void>()> &write) { return write(); }

    // How the user knows the value of a section's key: a window names the field by its label
    // ("Email 1"), the command line by its option ("--email1").
    virtual QString nameOf(QLatin1StringView key) const = 0;
};
