#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Where the folder browser looks for the camera's card: the removable volumes that are
// mounted now. The system's half (the volumes, the folders where a desktop mounts removable
// media) has one file per platform in unix/ and win/. A volume may not answer at all (a hung
// mount, a failing card reader): only examinedVolume and holdsCameraFiles wait for one, and
// cardsearch.h runs them off the window's thread.

// A mounted volume as the system lists it.
struct MountedVolume
{
    QString rootPath;
    QByteArray fileSystemType; // as the system names it: "vfat", "exfat", "fuseblk", "FAT32"...
    bool removable = false; // the system calls its drive removable (Windows)
    bool cameraFiles = false; // a DCIM folder or a NET.CFG at its root (holdsCameraFiles)
};

// The volumes mounted now, in the system's order, as the system lists them without asking any
// of them: on Linux the mount table, each with its file system's type; on Windows the drive
// letters, with no type yet.
QList<MountedVolume> listedVolumes();

// A listed volume as it is now, its type and whether it is removable filled in, or nothing when
// it is not ready (no medium in the drive). It waits for the volume to answer.
std::optional<MountedVolume> examinedVolume(const MountedVolume &listed);

// Whether a volume's root holds a DCIM folder or a NET.CFG. It waits for the volume to answer.
bool holdsCameraFiles(const QString &root);

// The folders under which the desktop mounts removable media for this user: /media/$USER and
// /run/media/$USER on Linux; none on Windows, whose drives say themselves whether they are
// removable.
QStringList removableMediaFolders();

// The root folders of the volumes that may be a camera's card, the likeliest first: a volume
// that the system calls removable, or one of a FAT file system (FAT, exFAT, or one through
// FUSE, as exFAT often is) mounted under one of mediaFolders. A volume with camera files
// (cameraFiles) comes before those without; otherwise the system's order stays.
QStringList cardFolders(const QList<MountedVolume> &volumes, const QStringList &mediaFolders);

// Whether a listed volume is worth examining: one that cardFolders would take, or one whose
// type the listing did not tell (a Windows drive).
bool mayBeCard(const MountedVolume &listed, const QStringList &mediaFolders);

// The folder that a Path field's text names, when it names one (it holds a separator), whether
// or not it exists; else empty.
QString pathFieldFolder(const QString &pathText);
