// The mounted volumes of Windows, each with whether its drive is removable (a card reader's
// slot or a camera connected as a drive).
#include "actions/cardfolders.h"

#include <QDir>

#include <windows.h>

QList<MountedVolume> listedVolumes()
{
    // The drive letters in use: asking for them asks no drive (QStorageInfo asks each one).
    QList<MountedVolume> volumes;
    const DWORD drives = GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
        if (drives & (DWORD(1) << letter))
            volumes.append({QChar(u'A' + letter) + QStringLiteral(":/"), {}});
    }
    return volumes;
}

std::optional<MountedVolume> examinedVolume(const MountedVolume &listed)
{
    // An empty drive or a failing card reader fails here, as no disk in the drive, rather than
    // asking the user to insert one.
    DWORD previousMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
    const QString root = QDir::toNativeSeparators(listed.rootPath); // "E:\"
    const auto *name = reinterpret_cast<const wchar_t *>(root.utf16());
    const UINT type = GetDriveTypeW(name);
    wchar_t fileSystem[MAX_PATH + 1] = {};
    const bool ready = type != DRIVE_UNKNOWN && type != DRIVE_NO_ROOT_DIR
        && GetVolumeInformationW(name, nullptr, 0, nullptr, nullptr, nullptr, fileSystem,
                                 MAX_PATH + 1);
    SetThreadErrorMode(previousMode, nullptr);
    if (!ready)
        return std::nullopt;
    MountedVolume volume = listed;
    volume.fileSystemType = QString::fromWCharArray(fileSystem).toLatin1();
    volume.removable = type == DRIVE_REMOVABLE;
    return volume;
}

QStringList removableMediaFolders()
{
    return {};
}
