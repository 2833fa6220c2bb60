#pragma once

#include "SavedRow.h"

#include "platform/Log.h"
#include "testkit/SceneDriver.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

// What the savers share: their output line by line, written straight to the
// file descriptor so that a kill loses none that was written, and the scene
// launched as the scenario runner launches it.
//
//   SAVER DATA_FOLDER SEED [SAVES]
//
// SAVES saves (without it: saves until killed), then the app quits as when
// a person closes it. The lines on standard output:
//   log dev|warn TEXT   a developer-log or warning line
//   loaded ROW          what the launch read (SavedRow.h)
//   ready               the screen of the saves shows it; saves follow
//   begin K ROW         the control of save K is about to be used; ROW is what it stores
//   end K               save K returned, the screen and the store agree on ROW
//   quit                the app quit after SAVES saves
//   error TEXT          the flow could not go on (exit status 2)
namespace saver {

void say(const std::string &line);
// Says "error WHY" and ends the process with exit status 2.
[[noreturn]] void stop(const QString &why);
// Stops when a driver call reported an error.
void must(const QString &error);
// Says each developer-log and warning line captured since the last call.
void reportLog(platform::LogCapture &log);
// The settings and the saved sheets as the store reads them.
SavedRow storedRow();

// One kind of save, made again and again on the launched scene.
class Saves {
public:
    virtual ~Saves() = default;
    // Brings the scene to the screen of the saves; loaded is what the launch read.
    virtual void open(const SavedRow &loaded) = 0;
    // Says "begin K ROW" just before the control that saves is used.
    virtual void save(int k) = 0;
};
using MakeSaves = std::function<std::unique_ptr<Saves>(testkit::SceneDriver &, platform::LogCapture &, long seed)>;

// A saver's whole run, from its command line; the exit status.
int run(int argc, char *argv[], const char *name, const MakeSaves &makeSaves);

} // namespace saver
