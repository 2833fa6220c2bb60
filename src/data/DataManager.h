#pragma once

#include <QString>

class UserConfig;

// Loading the configuration at start-up and saving it on every change.
// Each call opens its own connection to the database file.
class DataManager {
public:
    static inline const QString DatabaseName = QStringLiteral("meltora_database.db");

    // The start-up load, once per run before any screen reads UserConfigManager.
    // A file that cannot be read leaves the defaults in the cache; an unreadable
    // file is moved aside so that the next save starts a sound one.
    static void SetData();
    // Rewrites the row; false (and a developer-log line) when it could not be saved.
    static bool UpdateConfig(const UserConfig &stats);
};
