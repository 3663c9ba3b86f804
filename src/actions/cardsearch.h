#pragma once

#include "actions/cardfolders.h"

#include <QFutureWatcher>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>

// The card search of the folder browser, off the window's thread: a volume that does not answer
// (a hung network mount, a FUSE daemon that stopped, a failing card reader) is skipped, never
// waited for. A system call that waits for such a volume cannot be ended, so each volume is
// examined on a thread of its own, and a thread that has not answered in time is left to wait
// on by itself, detached, its answer dropped.

// How long a volume, or the Path field's folder, may take to answer.
inline constexpr std::chrono::milliseconds kVolumeAnswerLimit {1000};

// The folder that pathText, read as a Path field's text, names, when it names one (it holds a
// separator) and that folder answers within limit and is a folder; else empty. Waits for
// limit at most.
QString answeringPathFolder(const QString &pathText,
                            std::chrono::milliseconds limit = kVolumeAnswerLimit);

// Searches the listed volumes for the camera's cards on a thread of its own, each volume
// examined (examine) within limit, and emits finished() on the thread that made it once every
// volume answered or the limit has passed, whichever comes first.
class CardSearch : public QObject
{
    Q_OBJECT

public:
    // A volume as it is now, or nothing when it is not ready; it may wait for the volume.
    using Examine = std::function<std::optional<MountedVolume>(const MountedVolume &)>;

    // The system's volumes and media folders.
    explicit CardSearch(QObject *parent = nullptr);
    CardSearch(const QList<MountedVolume> &listed, const QStringList &mediaFolders,
               Examine examine, std::chrono::milliseconds limit, QObject *parent = nullptr);

    bool isFinished() const { return m_watcher.isFinished(); }
    // Once finished: the card folders that answered (cardFolders), and where the browser goes
    // when nothing else told it where: the first card, else the first of the media folders
    // that exists, else nothing.
    QStringList cards() const;
    QString folder() const;

    struct Found
    {
        QStringList cards;
        QString folder;
    };

signals:
    void finished();

private:
    QFutureWatcher<Found> m_watcher;
};
