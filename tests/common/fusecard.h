#pragma once

// Cards for tests on Linux: a tmpfs, or a FAT32 or exFAT image through FUSE whose daemon a test
// can stop, so that the card answers nothing.
#include "common/cardsnapshot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <ctime>
#include <unistd.h>
#include <utility>

// A card mounted on a folder for one test and unmounted when it goes: a 64 KiB tmpfs, or a
// FAT32 or exFAT image through FUSE, as cameras have them; nothing for "". A card that cannot
// be mounted here (not root, no FUSE or loop device, a container that allows no mounts) is a
// reason to skip, not a failure.
class Card
{
public:
    Card(const QString &filesystem, const QString &at)
        : m_at(QFile::encodeName(at))
    {
        // FAT32 takes 65525 clusters at least: 33 MiB of 512 bytes, all but the first 64 KiB or
        // so marked bad so that it fills as fast as the tmpfs card. exfat-fuse mounts block
        // devices only: the loop device goes once the card is unmounted.
        static const QMap<QString, QString> make {
            {"FAT32",
             "truncate -s 33M card && seq 600 33791 >bad && mkfs.vfat -F 32 -s 1 -l bad "
             "card && fusefat -o rw+ card \"$1\" >/dev/null"},
            {"exFAT",
             "truncate -s 4M card && mkfs.exfat card || exit 1; loop=$(losetup -f --show "
             "card) || exit 77; mount.exfat-fuse \"$loop\" \"$1\" >/dev/null; losetup -d "
             "\"$loop\""}};
        if (filesystem.isEmpty())
            return;
        skip = ::geteuid() != 0 || (filesystem != "tmpfs" && !QFile::exists("/dev/fuse"));
        if (skip) {
            failure = "Mounting a card needs root and, for FAT, FUSE.";
        } else if (filesystem == "tmpfs") {
            m_mounted = ::mount("tmpfs", m_at, "tmpfs", 0, "size=64k") == 0;
            failure = m_mounted ? "" : std::strerror(errno);
            skip = errno == EPERM;
        } else {
            QProcess shell;
            shell.setWorkingDirectory(m_images.path());
            shell.start("sh", {"-c", "PATH=/usr/sbin:/sbin:$PATH; " + make[filesystem], "sh", at});
            shell.waitForFinished(20000); // ~QProcess kills it
            struct statfs mounted = {};
            m_mounted = ::statfs(m_at, &mounted) == 0 && mounted.f_type == 0x65735546; // FUSE
            skip = shell.exitCode() == 77;
            failure = m_mounted
                ? ""
                : "No " + filesystem.toUtf8() + " card (install tools/common.sh's test_packages): "
                    + shell.readAllStandardError();
        }
    }
    Card(const Card &) = delete;
    Card &operator=(const Card &) = delete;
    ~Card()
    {
        resumeDaemon();
        if (m_mounted)
            ::umount2(m_at, MNT_DETACH); // a FUSE daemon then ends by itself
    }

    bool readOnly()
    {
        return ::mount(nullptr, m_at, nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // Stops the card's FUSE daemon (the process with the mount point among its arguments), so
    // that the card answers nothing; true once every thread of it has stopped. A watchdog
    // process continues it after 30 s whatever becomes of the test, and unmounts the card if
    // the test has gone.
    bool stopDaemon()
    {
        for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
            if (contents("/proc/" + entry + "/cmdline").split('\0').contains(m_at))
                m_daemon = entry.toInt();
        }
        const QString tasks = QStringLiteral("/proc/%1/task/").arg(m_daemon);
        const auto stopped = [&] {
            const QStringList all = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            return !all.isEmpty() && std::all_of(all.begin(), all.end(), [&](const QString &task) {
                return contents(tasks + task + "/stat").split(' ').value(2) == "T";
            });
        };
        if (m_daemon <= 0 || ::kill(m_daemon, SIGSTOP) != 0)
            return false;
        const pid_t test = ::getpid(), daemon = m_daemon;
        const char *at = m_at.constData();
        m_watchdog = ::fork(); // only async-signal-safe calls in the child
        if (m_watchdog == 0) {
            const timespec limit {30, 0};
            ::nanosleep(&limit, nullptr);
            ::kill(daemon, SIGCONT);
            if (::getppid() != test)
                ::umount2(at, MNT_DETACH);
            ::_exit(0);
        }
        for (int i = 0; i < 500 && !stopped(); ++i)
            QTest::qSleep(10);
        return stopped();
    }
    void resumeDaemon()
    {
        if (m_daemon > 0)
            ::kill(std::exchange(m_daemon, 0), SIGCONT);
        if (m_watchdog > 0 && ::kill(m_watchdog, SIGKILL) == 0)
            ::waitpid(std::exchange(m_watchdog, 0), nullptr, 0);
    }

    QByteArray failure;
    bool skip = false;

private:
    QByteArray m_at;
    QTemporaryDir m_images;
    bool m_mounted = false;
    pid_t m_daemon = 0;
    pid_t m_watchdog = 0;
};

// Whether the process is ending: its threads are leaving (PF_EXITING), or it has ended.
inline bool exiting(pid_t pid)
{
    const QByteArray stat = contents(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 6 && (fields[0] == "Z" || (fields[6].toULong() & 0x4) != 0);
}

