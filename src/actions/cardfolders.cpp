/*
 * Picks which mounted volumes may be a camera's card and orders them. A volume counts when the
 * system calls it removable, or when its file system is in the FAT family list and its root lies
 * strictly below one of the media folders. cardFolders filters with isCard, then stable-partitions
 * so volumes with camera files come first while each group keeps the system's order. mayBeCard
 * also admits volumes whose type is not known yet. pathFieldFolder turns a Path field's text into
 * the folder part of its destination.
 */
#include "actions/cardfolders.h"

#include "netcfg/destination.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace {

// clang-format off
// The file systems a camera's card comes with, as Linux, macOS and Windows name them; exFAT is
// often mounted through FUSE ("fuseblk").
const QByteArrayList kCardFileSystems {"vfat", "msdos", "fat", "fat16", "fat32", "exfat", "fuseblk"};
// clang-format on

bool isUnder(const QString &path, const QString &folder)
{
    // The separator and at least one more character are both required. So "/media/u" itself, or
    // "/media/user2" against "/media/u", does not count as under "/media/u".
    return path.startsWith(folder + u'/') && path.size() > folder.size() + 1;
}

bool isCard(const MountedVolume &volume, const QStringList &mediaFolders)
{
    // Lower-casing lets a type such as "FAT32" match the lower-case list.
    const bool cardFileSystem = kCardFileSystems.contains(volume.fileSystemType.toLower());
    const bool underMedia
        = std::any_of(mediaFolders.begin(), mediaFolders.end(),
                      [&](const QString &folder) { return isUnder(volume.rootPath, folder); });
    return volume.removable || (cardFileSystem && underMedia);
}

} // namespace

bool holdsCameraFiles(const QString &root)
{
    const QDir dir(root);
    return QFileInfo(dir.filePath(QStringLiteral("DCIM"))).isDir()
        || QFileInfo::exists(dir.filePath(kNetCfgFileName));
}

QStringList cardFolders(const QList<MountedVolume> &volumes, const QStringList &mediaFolders)
{
    QList<MountedVolume> cards;
    std::copy_if(volumes.begin(), volumes.end(), std::back_inserter(cards),
                 [&](const MountedVolume &volume) { return isCard(volume, mediaFolders); });
    std::stable_partition(cards.begin(), cards.end(),
                          [](const MountedVolume &volume) { return volume.cameraFiles; });
    QStringList roots;
    for (const MountedVolume &card : cards)
        roots.append(card.rootPath);
    return roots;
}

bool mayBeCard(const MountedVolume &listed, const QStringList &mediaFolders)
{
    return listed.fileSystemType.isEmpty() || isCard(listed, mediaFolders);
}

QString pathFieldFolder(const QString &pathText)
{
    const QStringView separators = platformSeparators();
    const bool namesFolder
        = std::any_of(separators.begin(), separators.end(),
                      [&](QChar separator) { return pathText.contains(separator); });
    if (!namesFolder)
        return {};
    QString folder = destinationPath(pathText, separators);
    folder.chop(kNetCfgFileName.size());
    return folder;
}
