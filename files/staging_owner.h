#pragma once
// Which run a staged file belongs to, so that a run removes what a killed run left behind
// and never the live files of another run writing into the same folder.

#include <QByteArray>
#include <QStringView>

namespace zw {

// This process as staged files name their owner: "<pid>_<start time>", the start time in
// the system's clock ticks since boot, so that a later process given the same pid is
// another owner.
QByteArray stagingOwner();

enum class StagingOwnerState { ended, running, unknown };

// Whether the process an owner text names still runs: ended when no process of that pid
// started at that time runs (a zombie has ended); unknown for a text of no owner.
StagingOwnerState stagingOwnerState(QStringView owner);

} // namespace zw
