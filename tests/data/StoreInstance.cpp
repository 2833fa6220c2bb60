// One instance of the app's configuration store in a process of its own, for
// tests that run two instances on one data folder. Usage: candle-store-instance
// DATA_FOLDER; commands on standard input, one per line:
//   load                the start-up load; prints "settings W C RATE KINDS"
//   set-weight N | set-cost N | set-rate X | set-kinds TEXT    a setter (saves)
//   hold / release      keep the file open and locked as during a load, until release
//   quit
// After each command: its developer-log lines as "dev: LINE", then "done".
#include "data/DataManager.h"
#include "data/DataService.h"
#include "data/UserConfig.h"
#include "data/UserConfigManager.h"
#include "platform/Log.h"
#include "platform/Storage.h"

#include <QCoreApplication>
#include <QTextStream>

#include <memory>

namespace {

void printSettings(QTextStream &out)
{
    const UserConfig row = UserConfigManager::GetConfiqStats();
    out << "settings " << static_cast<int>(row.WeightValute) << ' ' << static_cast<int>(row.CostValute) << ' '
        << row.DefaultCostPerHour << ' ' << QString::fromStdString(row.DefaultCostFactsheet) << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    platform::Storage::setDataFolder(QString::fromLocal8Bit(argv[1]));
    platform::LogCapture log;
    QTextStream in(stdin);
    QTextStream out(stdout);
    std::unique_ptr<DataService> held;

    QString line;
    while (in.readLineInto(&line)) {
        const QString command = line.section(' ', 0, 0);
        const QString argument = line.section(' ', 1);
        log.clear();
        if (command == "load") {
            DataManager::SetData();
            printSettings(out);
        } else if (command == "set-weight") {
            UserConfigManager::SetWeightValute(static_cast<WeightValute>(argument.toInt()));
        } else if (command == "set-cost") {
            UserConfigManager::SetCostValute(static_cast<CostValuteEnum>(argument.toInt()));
        } else if (command == "set-rate") {
            UserConfigManager::SetCostPerHourValute(argument.toDouble());
        } else if (command == "set-kinds") {
            UserConfig parsed;
            parsed.DefaultCostFactsheet = argument.toStdString();
            UserConfigManager::SetDefaultCostFacheet(
                std::make_shared<CostEntityList>(parsed.DefaultCostItemsToString()));
        } else if (command == "hold") {
            held = std::make_unique<DataService>(DataManager::DatabaseName);
            held->CheckFile();
        } else if (command == "release") {
            held.reset();
        } else if (command == "quit") {
            break;
        } else {
            out << "unknown command " << command << '\n';
        }
        for (const QString &dev : log.devLines())
            out << "dev: " << dev << '\n';
        out << "done\n";
        out.flush();
    }
    return 0;
}
