#pragma once

#include "platform/AppHost.h"
#include "platform/Log.h"

#include <QString>

#include <string>

// What the savers share: their output line by line, written straight to the
// file descriptor so that a kill loses none that was written, and the scene
// launched as the scenario runner launches it.
namespace saver {

void say(const std::string &line);
// Says "error WHY" and ends the process with exit status 2.
[[noreturn]] void stop(const QString &why);
// Stops when a driver call reported an error.
void must(const QString &error);
// Says each developer-log and warning line captured since the last call.
void reportLog(platform::LogCapture &log);
// The scene on the data folder: offscreen, manual clock, preferences in their file.
platform::AppHost::Options sceneOptions(const char *dataFolder);
// The saved sheets as the store reads them, in the row's form (SavedRow.h).
std::string storedSheets();

} // namespace saver
