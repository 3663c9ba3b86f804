// The mounted volumes and the removable media folders of Linux (and of other Unix systems,
// where the media folders simply do not exist).
#include "actions/cardfolders.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <mntent.h>
#include <sys/statvfs.h>

QList<MountedVolume> listedVolumes()
{
    // The kernel's table: reading it asks no file system (QStorageInfo asks each of them).
    QList<MountedVolume> volumes;
    FILE *table = ::setmntent("/proc/self/mounts", "r");
    if (!table)
        return volumes;
    while (const mntent *entry = ::getmntent(table))
        volumes.append({QFile::decodeName(entry->mnt_dir), QByteArray(entry->mnt_type)});
    ::endmntent(table);
    return volumes;
}

std::optional<MountedVolume> examinedVolume(const MountedVolume &listed)
{
    struct statvfs volume = {};
    if (::statvfs(QFile::encodeName(listed.rootPath).constData(), &volume) != 0
        || volume.f_blocks == 0)
        return std::nullopt;
    return listed;
}

QStringList removableMediaFolders()
{
    // udisks mounts a card at /media/$USER/LABEL (Debian, Ubuntu) or /run/media/$USER/LABEL
    // (Fedora, Arch).
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QDir::home().dirName();
    return {QStringLiteral("/media/") + user, QStringLiteral("/run/media/") + user};
}
