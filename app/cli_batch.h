#pragma once
// Many input sets in one command: each input's outputs named after it in one folder, the
// inputs computed one after another or shared out to worker processes. The calculation
// state is one per process (analysis/unt_struktury.h), so parallel work means processes,
// never threads.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace zw {
class FileSet;
class SharedSync;
} // namespace zw

namespace zw::cli {

// OUTDIR/<the input's file name without its last suffix><ending>.
QString batchOutputPath(const QString &outDir, const QString &input, const QString &ending);

// A message naming two inputs whose outputs would be the same file, or an output that
// would replace one of the inputs; empty when every output is distinct.
QString outputClash(const QString &outDir, const QStringList &inputs, const QStringList &endings);

// Computes the inputs one after another with `compute`, which writes an input's outputs
// as a set to commit, with the shared sync of `outDir`'s file system that it is given.
// The sets are committed a few dozen at a time, after one sync for all of them. A failure
// goes to standard error as "zerwinta-cli: <message>" naming the input, and the next
// input goes on. True when every input succeeded.
bool computeEach(const QStringList &inputs, const QString &outDir,
                 const std::function<std::unique_ptr<FileSet>(const QString &, SharedSync &)> &compute);

// Shares the inputs out, in consecutive runs, to `workers` processes of this program,
// each started with `arguments`, "--" and its share, all running at once. Their
// messages follow in the order of the inputs. The exit status of the whole: 1 when a
// worker failed, else 3 (kExitCaseFails) when a worker found a load case that does not
// hold, else 0.
int computeInWorkers(const QStringList &inputs, const QStringList &arguments, int workers);

} // namespace zw::cli
