#include "data/DataManager.h"

#include "data/DataService.h"
#include "data/DatabaseFile.h"
#include "data/UserConfig.h"
#include "data/UserConfigManager.h"
#include "platform/Log.h"

namespace {

UserConfig loadRow()
{
    DataService service(DataManager::DatabaseName);
    switch (service.CheckFile()) {
    case DataService::FileState::Sound:
        break;
    case DataService::FileState::Unavailable:
        platform::devLog(QStringLiteral("Database unavailable (%1); using default settings").arg(service.Problem()));
        return UserConfig();
    case DataService::FileState::Damaged: {
        const QString problem = service.Problem();
        service.Close();
        QString error;
        const QString aside = DatabaseFile::MoveAside(service.Path(), &error);
        if (aside.isEmpty()) {
            platform::devLog(QStringLiteral("Database unreadable (%1) and not moved aside (%2); using default settings")
                                 .arg(problem, error));
        } else {
            platform::devLog(QStringLiteral("Database unreadable (%1), moved aside to %2; using default settings")
                                 .arg(problem, aside));
        }
        return UserConfig();
    }
    }

    if (!service.CheckDB()) {
        platform::devLog(QStringLiteral("Database table not ready (%1); using default settings").arg(service.Problem()));
        return UserConfig();
    }
    UserConfig row = service.GetUserConfig();
    if (!service.Problem().isEmpty())
        platform::devLog(QStringLiteral("Settings not read (%1); using default settings").arg(service.Problem()));
    return row;
}

} // namespace

void DataManager::SetData()
{
    UserConfigManager::SetConfig(loadRow());
}

bool DataManager::UpdateConfig(const UserConfig &stats)
{
    DataService service(DatabaseName);
    if (service.UpdateUserConfig(stats))
        return true;
    platform::devLog(QStringLiteral("Settings not saved (%1)").arg(service.Problem()));
    return false;
}
