#include "actions/cardsearch.h"

#include <QFileInfo>
#include <QPromise>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Runs every job on a thread of its own and returns, within limit, the answers of those that
// have answered by then; the others are left to run on, detached, and their answers dropped:
// nothing, as for a job that answered nothing.
template<typename T>
QList<std::optional<T>> answersWithin(std::chrono::milliseconds limit,
                                      const QList<std::function<std::optional<T>()>> &jobs)
{
    struct Answers
    {
        std::mutex mutex;
        std::condition_variable answered;
        QList<std::optional<T>> answers;
        qsizetype waitingFor = 0;
    };
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const auto shared = std::make_shared<Answers>();
    shared->answers.resize(jobs.size());
    shared->waitingFor = jobs.size();
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        const auto answer = [shared, i](std::optional<T> value) {
            const std::lock_guard<std::mutex> lock(shared->mutex);
            shared->answers[i] = std::move(value);
            --shared->waitingFor;
            shared->answered.notify_all();
        };
        try {
            std::thread([answer, job = jobs[i]] { answer(job()); }).detach();
        } catch (const std::system_error &) {
            const std::lock_guard<std::mutex> lock(shared->mutex);
            --shared->waitingFor; // no thread to spare: as if it had not answered
        }
    }
    std::unique_lock<std::mutex> lock(shared->mutex);
    shared->answered.wait_until(lock, deadline, [&] { return shared->waitingFor == 0; });
    return shared->answers;
}

using Found = CardSearch::Found;

Found search(const QList<MountedVolume> &listed, const QStringList &mediaFolders,
             const CardSearch::Examine &examine, std::chrono::milliseconds limit)
{
    // The volumes that may be cards are examined, and the media folders are looked at, all at
    // once: a media folder that exists answers as a volume of that root.
    QList<std::function<std::optional<MountedVolume>()>> jobs;
    for (const MountedVolume &volume : listed) {
        if (mayBeCard(volume, mediaFolders))
            jobs.append([examine, volume] {
                std::optional<MountedVolume> examined = examine(volume);
                if (examined)
                    examined->cameraFiles = holdsCameraFiles(examined->rootPath);
                return examined;
            });
    }
    const qsizetype volumes = jobs.size();
    for (const QString &folder : mediaFolders)
        jobs.append([folder]() -> std::optional<MountedVolume> {
            if (!QFileInfo(folder).isDir())
                return std::nullopt;
            return MountedVolume {folder, {}, false, false};
        });
    const QList<std::optional<MountedVolume>> answers = answersWithin(limit, jobs);

    QList<MountedVolume> answered;
    QString mediaFolder;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        if (!answers[i])
            continue;
        if (i < volumes)
            answered.append(*answers[i]);
        else if (mediaFolder.isEmpty())
            mediaFolder = answers[i]->rootPath;
    }
    Found found {cardFolders(answered, mediaFolders), {}};
    found.folder = found.cards.isEmpty() ? mediaFolder : found.cards.first();
    return found;
}

} // namespace

QString answeringPathFolder(const QString &pathText, std::chrono::milliseconds limit)
{
    const QString folder = pathFieldFolder(pathText);
    if (folder.isEmpty())
        return {};
    const QList<std::optional<bool>> isFolder
        = answersWithin<bool>(limit, {[folder] { return std::optional(QFileInfo(folder).isDir()); }});
    return isFolder.value(0).value_or(false) ? folder : QString();
}

CardSearch::CardSearch(QObject *parent)
    : CardSearch(listedVolumes(), removableMediaFolders(), examinedVolume, kVolumeAnswerLimit,
                 parent)
{
}

CardSearch::CardSearch(const QList<MountedVolume> &listed, const QStringList &mediaFolders,
                       Examine examine, std::chrono::milliseconds limit, QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &CardSearch::finished);
    QPromise<Found> promise;
    m_watcher.setFuture(promise.future());
    // The search itself never waits longer than limit, but may outlive this object: it keeps
    // its own copies, and a promise whose watcher has gone.
    try {
        std::thread([promise = std::move(promise), listed, mediaFolders, examine,
                     limit]() mutable {
            promise.start();
            promise.addResult(search(listed, mediaFolders, examine, limit));
            promise.finish();
        }).detach();
    } catch (const std::system_error &) {
        // The promise has gone with the thread that was not made: finished, with no cards.
    }
}

QStringList CardSearch::cards() const
{
    const QFuture<Found> future = m_watcher.future();
    return future.isFinished() && future.resultCount() > 0 ? future.result().cards
                                                           : QStringList();
}

QString CardSearch::folder() const
{
    const QFuture<Found> future = m_watcher.future();
    return future.isFinished() && future.resultCount() > 0 ? future.result().folder : QString();
}
