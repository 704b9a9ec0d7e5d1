// Loading input files whatever they hold: the start values' XML file beside files near
// the size limit that nest elements as deep as they can, and files far over the limit,
// which are refused before they are read. Compare each with the start values' file.

#include "files/input_set.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace zw;

namespace {

QByteArray startXml()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<dane_obwiednia>\r\n  <sred>0,5</sred>\r\n"
           "  <otul>0,05</otul>\r\n  <fck>50</fck>\r\n  <wsp>1,4</wsp>\r\n  <fyd>435</fyd>\r\n  <Es>200</Es>\r\n"
           "  <glebokosc>0</glebokosc>\r\n  <fyd_pozar>435</fyd_pozar>\r\n  <Es_pozar>200</Es_pozar>\r\n"
           "  <liczba_pretow>4</liczba_pretow>\r\n  <pole_preta>2,02</pole_preta>\r\n</dane_obwiednia>\r\n";
}

QByteArray nested(qsizetype depth)
{
    return "<dane_obwiednia><sred>" + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth)
           + "</sred></dane_obwiednia>";
}

// Loads the file with these contents, sparse up to `size` bytes when that is larger.
void load(benchmark::State &state, const QByteArray &contents, qint64 size = 0)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("dane_obwiednia");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()
        || (size > contents.size() && !file.resize(size))) {
        state.SkipWithError("cannot write the file");
        return;
    }
    file.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(readInputSetFile(path));
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

void BM_StartValuesXml(benchmark::State &state)
{
    load(state, startXml());
}

void BM_NestedXml(benchmark::State &state)
{
    load(state, nested(state.range(0)));
}

void BM_GigabyteRefused(benchmark::State &state)
{
    load(state, "0,5\r\n", qint64(1) << 30);
}

} // namespace

BENCHMARK(BM_StartValuesXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedXml)->Arg(140000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GigabyteRefused)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
