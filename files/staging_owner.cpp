#include "files/staging_owner.h"

#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

#include <unistd.h>

namespace zw {

namespace {

// The start time of the process and whether it is a zombie, from /proc/PID/stat:
// "pid (name) state ppid ...", the start time the 22nd field.
struct ProcessStart {
    QByteArray ticks;
    bool zombie = false;
};

std::optional<ProcessStart> processStart(const QByteArray &pid)
{
    QFile stat("/proc/" + QString::fromLatin1(pid) + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = stat.readAll();
    // After the name, which may hold blanks and parentheses: the 3rd field on.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    constexpr qsizetype kStartTime = 22 - 3;
    if (fields.size() <= kStartTime)
        return std::nullopt;
    return ProcessStart{fields[kStartTime], fields[0] == "Z"};
}

bool allDigits(const QByteArray &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

QByteArray stagingOwner()
{
    static const QByteArray owner = [] {
        const QByteArray pid = QByteArray::number(::getpid());
        return pid + '_' + processStart(pid).value_or(ProcessStart{"0"}).ticks;
    }();
    return owner;
}

StagingOwnerState stagingOwnerState(QStringView owner)
{
    const QList<QByteArray> parts = owner.toLatin1().split('_');
    if (parts.size() != 2 || !allDigits(parts[0]) || !allDigits(parts[1]))
        return StagingOwnerState::unknown;
    const std::optional<ProcessStart> start = processStart(parts[0]);
    return start && !start->zombie && start->ticks == parts[1] ? StagingOwnerState::running
                                                               : StagingOwnerState::ended;
}

} // namespace zw
