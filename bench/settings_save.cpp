// One settings save (a setter, through the whole row rewrite) beside the floor
// any durable save pays: a 4 KiB write made durable with fsync in the same folder.
// The folder is a fresh one under TMPDIR (or /tmp): point TMPDIR at the disk to measure.

#include "data/DataManager.h"
#include "data/UserConfigManager.h"
#include "platform/Storage.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

QTemporaryDir &dataFolder()
{
    static QTemporaryDir folder;
    return folder;
}

void BM_SettingsSave(benchmark::State &state)
{
    platform::Storage::setDataFolder(dataFolder().path());
    UserConfigManager::Reset();
    DataManager::SetData();
    state.SetLabel("one setting changed: the cost currency");
    bool dollar = false;
    for (auto _ : state) {
        dollar = !dollar;
        UserConfigManager::SetCostValute(dollar ? CostValuteEnum::UnitedStatesDollar : CostValuteEnum::Euro);
    }
}
BENCHMARK(BM_SettingsSave)->Name("SettingsSave/CostCurrency")->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_FsyncWrite4KiB(benchmark::State &state)
{
    const QByteArray path = (dataFolder().path() + QStringLiteral("/fsync-probe")).toLocal8Bit();
    const QByteArray page(4096, 'x');
    state.SetLabel("one 4 KiB write made durable with fsync");
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, page.constData(), page.size()) != page.size() || ::fsync(fd) != 0) {
            state.SkipWithError("cannot write the probe file");
            if (fd >= 0)
                ::close(fd);
            break;
        }
        ::close(fd);
    }
}
BENCHMARK(BM_FsyncWrite4KiB)->Name("SettingsSave/Floor")->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
