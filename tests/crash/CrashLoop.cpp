// Kills a saver (the real scene saving settings through the settings
// screen, or cost sheets through the saved-sheets dialog) with SIGKILL at
// chosen moments, again and again on one data folder, and checks what every
// kill leaves behind:
//   - the database, with its journal files, passes PRAGMA integrity_check and
//     holds one settings row and the saved sheets as they were before the
//     save the kill interrupted or as they are after it, never a mix, never
//     defaults over a saved row;
//   - nothing is moved aside, and the next launch reads them without a log
//     line that a clean launch does not write.
//
//   candle_crash_loop SAVER KILLS [SEED]
//
// The moments: a quarter of the kills fall at a time drawn uniformly within
// the launch (the start-up load included); the others after the saver
// announces save k (k drawn from 1 to 8), at a time drawn uniformly within
// the mean time a save takes to return, or for half of them within its first
// quarter, where the file is opened, read and written. The launch and save
// times are measured by two clean runs first. Prints the figures; the exit
// status is 0 only when every kill left a sound file.
#include "SavedRow.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

namespace {

const std::string kDatabase = "meltora_database.db";
const char *const kJournalSuffixes[] = {"-wal", "-journal", "-shm"};
// Only a guard against a saver that hangs, never a measure of speed.
constexpr auto kSilenceLimit = std::chrono::seconds(120);

bool startsWith(const std::string &text, const std::string &prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// One run of the saver, its standard output read line by line.
class SaverRun {
public:
    // saves < 0: saves until it is killed.
    SaverRun(const std::string &saver, const fs::path &folder, long seed, int saves, const fs::path &errors)
    {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            throw std::runtime_error("no pipe");
        const std::string folderText = folder.string();
        const std::string seedText = std::to_string(seed);
        const std::string savesText = std::to_string(saves);
        m_started = Clock::now();
        m_pid = ::fork();
        if (m_pid < 0)
            throw std::runtime_error("no fork");
        if (m_pid == 0) {
            ::dup2(pipeFds[1], STDOUT_FILENO);
            const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (err >= 0)
                ::dup2(err, STDERR_FILENO);
            ::close(pipeFds[0]);
            // Under AddressSanitizer a killed process reports nothing, and
            // the clean runs would only repeat what the leak-checked tests
            // check: the saver looks for memory errors, not leaks.
            const char *asan = std::getenv("ASAN_OPTIONS");
            const std::string options = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
            ::setenv("ASAN_OPTIONS", options.c_str(), 1);
            if (saves < 0)
                ::execl(saver.c_str(), saver.c_str(), folderText.c_str(), seedText.c_str(), nullptr);
            else
                ::execl(saver.c_str(), saver.c_str(), folderText.c_str(), seedText.c_str(), savesText.c_str(), nullptr);
            std::_Exit(127);
        }
        ::close(pipeFds[1]);
        m_fd = pipeFds[0];
    }
    ~SaverRun()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SaverRun(const SaverRun &) = delete;
    SaverRun &operator=(const SaverRun &) = delete;

    // The next line, or none at the end of the output or at the deadline.
    std::optional<std::string> nextLine(Clock::time_point deadline)
    {
        for (;;) {
            const auto newline = m_buffer.find('\n');
            if (newline != std::string::npos) {
                std::string line = m_buffer.substr(0, newline);
                m_buffer.erase(0, newline + 1);
                m_lines.push_back(line);
                return line;
            }
            if (m_ended)
                return std::nullopt;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return std::nullopt;
            pollfd watched{m_fd, POLLIN, 0};
            if (::poll(&watched, 1, int(left)) <= 0)
                continue;
            char chunk[4096];
            const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
            if (n <= 0)
                m_ended = true;
            else
                m_buffer.append(chunk, std::size_t(n));
        }
    }
    std::optional<std::string> nextLine() { return nextLine(Clock::now() + kSilenceLimit); }

    void killNow() { ::kill(m_pid, SIGKILL); }

    // Waits for the process and reads what it wrote to the end; the exit
    // status, or -SIGNAL.
    int finish()
    {
        while (nextLine())
            ;
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
    }

    Clock::time_point started() const { return m_started; }
    const std::vector<std::string> &lines() const { return m_lines; }

private:
    pid_t m_pid = -1;
    int m_fd = -1;
    bool m_ended = false;
    std::string m_buffer;
    std::vector<std::string> m_lines;
    Clock::time_point m_started;
};

// What one run of the saver said.
struct RunReport {
    std::vector<std::string> launchLog; // log lines before "ready"
    std::vector<std::string> saveLog;   // log lines after it
    std::vector<std::string> errors;
    std::optional<SavedRow> loaded;
    bool ready = false;
    bool quit = false;
    int lastBegun = 0;
    int lastEnded = 0;
    std::vector<SavedRow> begun; // begun[k - 1]: the row of save k
};

RunReport readReport(const std::vector<std::string> &lines)
{
    RunReport report;
    for (const std::string &line : lines) {
        if (startsWith(line, "log "))
            (report.ready ? report.saveLog : report.launchLog).push_back(line.substr(4));
        else if (startsWith(line, "loaded "))
            report.loaded = rowFromLine(line.substr(7));
        else if (line == "ready")
            report.ready = true;
        else if (line == "quit")
            report.quit = true;
        else if (startsWith(line, "begin ")) {
            const auto blank = line.find(' ', 6);
            const std::optional<SavedRow> row =
                blank == std::string::npos ? std::nullopt : rowFromLine(line.substr(blank + 1));
            if (!row) {
                report.errors.push_back("unreadable line: " + line);
                continue;
            }
            report.lastBegun = std::stoi(line.substr(6));
            report.begun.push_back(*row);
        } else if (startsWith(line, "end "))
            report.lastEnded = std::stoi(line.substr(4));
        else
            report.errors.push_back(line);
    }
    return report;
}

// What the files in the data folder hold, read from a copy so that this look
// (which replays or rolls back journals) leaves the next launch the files as
// the kill left them.
struct FileVerdict {
    bool present = true;    // false: no database file (before the first copy)
    bool unwritten = false; // a sound file without tables: the package's file as shipped
    std::string integrity;
    int rows = -1;
    std::optional<SavedRow> row;
    std::string error;
    bool leftLog = false;     // a write-ahead log with frames in it
    bool leftJournal = false; // a rollback journal with content
    // The log's length: a checkpoint truncates it.
    std::uintmax_t logBytes = 0;
};

FileVerdict lookAt(const fs::path &folder, const fs::path &scratch)
{
    FileVerdict verdict;
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const fs::path database = folder / kDatabase;
    if (!fs::exists(database)) {
        verdict.present = false;
        return verdict;
    }
    fs::copy_file(database, scratch / kDatabase);
    for (const char *suffix : kJournalSuffixes) {
        const fs::path journal = folder / (kDatabase + suffix);
        if (!fs::exists(journal))
            continue;
        fs::copy_file(journal, scratch / (kDatabase + suffix));
        const bool content = fs::file_size(journal) > 0;
        if (std::string(suffix) == "-wal") {
            verdict.leftLog = content;
            verdict.logBytes = fs::file_size(journal);
        } else if (std::string(suffix) == "-journal")
            verdict.leftJournal = content;
    }

    sqlite3 *db = nullptr;
    if (sqlite3_open_v2((scratch / kDatabase).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        verdict.error = sqlite3_errmsg(db);
        sqlite3_close(db);
        return verdict;
    }
    const auto query = [&](const char *sql, const auto &onRow) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            verdict.error = std::string(sql) + ": " + sqlite3_errmsg(db);
            return;
        }
        int rc = 0;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            onRow(statement);
        if (rc != SQLITE_DONE)
            verdict.error = std::string(sql) + ": " + sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    };
    const auto text = [](sqlite3_stmt *statement, int column) {
        const unsigned char *value = sqlite3_column_text(statement, column);
        return value ? std::string(reinterpret_cast<const char *>(value)) : std::string("<null>");
    };
    query("PRAGMA integrity_check", [&](sqlite3_stmt *s) { verdict.integrity += text(s, 0); });
    if (verdict.integrity == "ok")
        query("SELECT count(*) FROM sqlite_master",
              [&](sqlite3_stmt *s) { verdict.unwritten = sqlite3_column_int(s, 0) == 0; });
    if (verdict.integrity == "ok" && !verdict.unwritten) {
        query("SELECT count(*) FROM UserConfig", [&](sqlite3_stmt *s) { verdict.rows = sqlite3_column_int(s, 0); });
        query("SELECT WeightValute, CostValute, DefaultCostPerHour, DefaultCostFactsheet FROM UserConfig WHERE Id = 0",
              [&](sqlite3_stmt *s) {
                  verdict.row = SavedRow{sqlite3_column_int(s, 0), sqlite3_column_int(s, 1),
                                         sqlite3_column_double(s, 2), text(s, 3), std::string()};
              });
        bool sheetTables = false;
        query("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('SavedSheet', 'SavedSheetItem')",
              [&](sqlite3_stmt *s) { sheetTables = sqlite3_column_int(s, 0) == 2; });
        if (sheetTables && verdict.row)
            query("SELECT Name, Weight, (SELECT count(*) FROM SavedSheetItem WHERE SheetId = SavedSheet.Id)"
                  " FROM SavedSheet ORDER BY Id",
                  [&](sqlite3_stmt *s) {
                      verdict.row->sheets +=
                          sheetEntry(text(s, 0), sqlite3_column_double(s, 1), sqlite3_column_int(s, 2));
                  });
    }
    sqlite3_close(db);
    return verdict;
}

// Files the app moves aside when it finds damage or journals that do not fit.
std::vector<std::string> setAside(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".unreadable-") != std::string::npos || name.find(".unfit-") != std::string::npos)
            names.push_back(name);
    }
    return names;
}

std::string tail(const fs::path &file, std::size_t count)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::string text;
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        text += "    " + lines[i] + '\n';
    return text;
}

// The packaged database writes its kinds without the comma the app puts
// behind the last one.
bool sameRow(SavedRow a, SavedRow b)
{
    for (SavedRow *row : {&a, &b}) {
        if (!row->kinds.empty() && row->kinds.back() != ',')
            row->kinds += ',';
    }
    return a == b;
}

struct Figures {
    int kills = 0;
    int inLaunch = 0;
    int insideSave = 0;
    int insideSaveOld = 0;
    int insideSaveNew = 0;
    int betweenSaves = 0;
    int leftLog = 0;
    int leftJournal = 0;
    int afterCheckpoint = 0;
    int freshInstalls = 0;
    int beforeCopy = 0;
    int beforeFirstRow = 0;
    long savesMade = 0;
};

class CrashLoop {
public:
    CrashLoop(std::string saver, std::uint64_t seed)
        : m_saver(std::move(saver))
        , m_random(seed)
    {
        char pattern[] = "/tmp/candle-crash-XXXXXX";
        if (const char *made = ::mkdtemp(pattern))
            m_work = made;
        else
            throw std::runtime_error("no temporary folder");
        m_folder = m_work / "data";
        fs::create_directories(m_folder);
    }

    bool run(int kills)
    {
        if (!calibrate())
            return false;
        for (int i = 1; i <= kills; ++i) {
            if (!killOnce(i))
                return false;
        }
        // The last kill's leftovers, read by one more launch that ends cleanly.
        // A kill before the packaged database was copied leaves that copy to
        // this launch, which then logs it.
        const bool copies = !fs::exists(m_folder / kDatabase);
        return cleanRun("after the last kill", 1, copies ? m_firstLaunchLog : m_baseline).has_value();
    }

    void print(std::ostream &out) const
    {
        out << "kills survived: " << m_figures.kills << " (" << m_figures.inLaunch << " during the launch, "
            << m_figures.insideSave << " inside a save: " << m_figures.insideSaveOld << " kept the row before it, "
            << m_figures.insideSaveNew << " the row after it; " << m_figures.betweenSaves << " between saves)\n"
            << "saves made: " << m_figures.savesMade
            << "; kills that left a write-ahead log with frames: " << m_figures.leftLog
            << ", a rollback journal with content: " << m_figures.leftJournal
            << "; kills in a run that checkpointed the log: " << m_figures.afterCheckpoint << '\n'
            << "kills on a fresh installation: " << m_figures.freshInstalls << " (" << m_figures.beforeCopy
            << " before the database was copied, " << m_figures.beforeFirstRow
            << " before the launch wrote its first row); files left behind: " << m_leftovers.size() << '\n'
            << "launch " << m_launchUs / 1000 << " ms, one save " << m_saveUs << " us (measured)\n";
    }

    void removeFolder() const { fs::remove_all(m_work); }
    const fs::path &folder() const { return m_work; }

private:
    // Two clean runs: the first launch (which copies the packaged database),
    // then one that measures a launch and a save and shows what a sound
    // launch logs.
    bool calibrate()
    {
        const auto first = cleanRun("the first launch", 0, std::nullopt);
        if (!first)
            return false;
        m_packaged = m_current;
        const auto measuring = cleanRun("the measuring run", 16, std::nullopt);
        if (!measuring)
            return false;
        m_baseline = std::set<std::string>(measuring->launchLog.begin(), measuring->launchLog.end());
        m_firstLaunchLog = m_baseline;
        m_firstLaunchLog.insert({"dev Database not in Persistent path", "dev Database written"});
        return checkLaunchLog("the first launch", *first, m_firstLaunchLog);
    }

    // A run that makes its saves and quits; its launch may log only what
    // allowedLog holds, when it is given.
    std::optional<RunReport> cleanRun(const std::string &what, int saves,
                                      const std::optional<std::set<std::string>> &allowedLog)
    {
        SaverRun saver(m_saver, m_folder, nextSeed(), saves, errorsFile());
        std::optional<Clock::time_point> readyAt;
        Clock::time_point begun;
        Clock::duration saving{};
        while (const auto line = saver.nextLine()) {
            if (*line == "ready")
                readyAt = Clock::now();
            else if (startsWith(*line, "begin "))
                begun = Clock::now();
            else if (startsWith(*line, "end "))
                saving += Clock::now() - begun;
        }
        const int status = saver.finish();
        const RunReport report = readReport(saver.lines());
        if (status != 0 || !report.quit || !report.errors.empty())
            return failed(what + ": exit status " + std::to_string(status), report);
        if ((allowedLog && !checkLaunchLog(what, report, *allowedLog)) || !checkLoaded(what, report)
            || !checkSaves(what, report))
            return std::nullopt;
        if (readyAt) {
            m_launchUs = std::chrono::duration_cast<microseconds>(*readyAt - saver.started()).count();
            m_saveUs = std::chrono::duration_cast<microseconds>(saving).count() / std::max(saves, 1);
        }
        std::vector<SavedRow> acceptable;
        if (!report.begun.empty())
            acceptable.push_back(report.begun.back());
        else if (m_current)
            acceptable.push_back(*m_current);
        const FileVerdict verdict = lookAt(m_folder, m_work / "look");
        // The first launch: whatever the package holds.
        if (acceptable.empty() && verdict.row)
            acceptable.push_back(*verdict.row);
        if (!checkFiles(what, verdict, acceptable))
            return std::nullopt;
        m_current = *verdict.row;
        m_unwritten = false;
        m_logBytes = verdict.logBytes;
        m_figures.savesMade += report.lastEnded;
        return report;
    }

    bool killOnce(int index)
    {
        const std::string what = "kill " + std::to_string(index);
        // Now and then the app is installed afresh, so that kills also meet
        // the copy of the packaged database and its first save.
        const bool fresh = std::uniform_int_distribution<int>(0, 7)(m_random) == 0;
        if (fresh) {
            fs::remove_all(m_folder);
            fs::create_directories(m_folder);
            m_current = m_packaged;
            m_unwritten = true;
            m_logBytes = 0;
        }
        const bool firstLaunch = !fs::exists(m_folder / kDatabase);
        SaverRun saver(m_saver, m_folder, nextSeed(), -1, errorsFile());
        const bool inLaunch = std::uniform_int_distribution<int>(0, 3)(m_random) == 0;
        if (inLaunch) {
            const auto at = saver.started() + microseconds(uniform(m_launchUs));
            while (saver.nextLine(at))
                ;
        } else {
            const std::string target = "begin " + std::to_string(std::uniform_int_distribution<int>(1, 8)(m_random));
            // A save opens, reads and writes its file in the first part of
            // its time; the rest is the screen's redraw.
            const bool early = std::uniform_int_distribution<int>(0, 1)(m_random) == 0;
            const long offset = uniform(early ? m_saveUs / 4 : m_saveUs);
            while (const auto line = saver.nextLine()) {
                if (startsWith(*line, target + ' '))
                    break;
            }
            std::this_thread::sleep_for(microseconds(offset));
        }
        saver.killNow();
        const int status = saver.finish();
        const RunReport report = readReport(saver.lines());
        if (status != -SIGKILL)
            return failed(what + ": the saver ended by itself, exit status " + std::to_string(status), report)
                .has_value();
        if (!report.errors.empty())
            return failed(what + ": the saver stopped", report).has_value();
        if (!checkLaunchLog(what, report, firstLaunch ? m_firstLaunchLog : m_baseline) || !checkLoaded(what, report)
            || !checkSaves(what, report))
            return false;

        // The rows the file may hold: the row before the save the kill
        // interrupted, or the row after it.
        const bool interrupted = report.lastBegun > report.lastEnded;
        std::vector<SavedRow> acceptable;
        if (report.lastBegun == 0)
            acceptable.push_back(*m_current);
        else
            acceptable.push_back(report.begun.back());
        if (interrupted)
            acceptable.insert(acceptable.begin(),
                              report.lastBegun > 1 ? report.begun[std::size_t(report.lastBegun - 2)] : *m_current);
        const FileVerdict verdict = lookAt(m_folder, m_work / "look");
        if (!verdict.present && firstLaunch && report.lastBegun == 0) {
            // Killed before the packaged database was copied: the next launch copies it.
            ++m_figures.beforeCopy;
        } else if (verdict.unwritten && m_unwritten && report.lastBegun == 0) {
            // Killed after the copy, before the launch wrote its row: the file
            // is still the package's, which the next launch reads as defaults.
            ++m_figures.beforeFirstRow;
        } else {
            if (!checkFiles(what, verdict, acceptable))
                return false;
            m_current = *verdict.row;
            m_unwritten = false;
        }
        noteLeftovers();

        ++m_figures.kills;
        m_figures.freshInstalls += fresh ? 1 : 0;
        m_figures.savesMade += report.lastEnded;
        if (!report.ready)
            ++m_figures.inLaunch;
        else if (interrupted) {
            ++m_figures.insideSave;
            ++(sameRow(*verdict.row, acceptable.front()) ? m_figures.insideSaveOld : m_figures.insideSaveNew);
        } else
            ++m_figures.betweenSaves;
        m_figures.leftLog += verdict.leftLog ? 1 : 0;
        m_figures.leftJournal += verdict.leftJournal ? 1 : 0;
        m_figures.afterCheckpoint += verdict.logBytes < m_logBytes ? 1 : 0;
        m_logBytes = verdict.logBytes;
        return true;
    }

    // Files other than the database, its journals and the preferences.
    void noteLeftovers()
    {
        const std::set<std::string> known{kDatabase, kDatabase + "-wal", kDatabase + "-journal", kDatabase + "-shm",
                                          "preferences.ini"};
        for (const auto &entry : fs::directory_iterator(m_folder)) {
            const std::string name = entry.path().filename().string();
            if (!known.contains(name) && m_leftovers.insert(name).second)
                std::cout << "left in the data folder: " << name << '\n';
        }
    }

    // The launch logged nothing a sound launch does not log.
    bool checkLaunchLog(const std::string &what, const RunReport &report, const std::set<std::string> &allowed)
    {
        for (const std::string &line : report.launchLog) {
            if (!allowed.contains(line)) {
                std::string why = what;
                why += ": the launch logged \"" + line + '"';
                return failed(why, report).has_value();
            }
        }
        return true;
    }

    // The launch read the row the files hold.
    bool checkLoaded(const std::string &what, const RunReport &report)
    {
        if (m_current && report.loaded && !sameRow(*report.loaded, *m_current))
            return failed(what + ": the launch read " + toLine(*report.loaded) + " from a file holding "
                              + toLine(*m_current),
                          report)
                .has_value();
        return true;
    }

    bool checkSaves(const std::string &what, const RunReport &report)
    {
        if (!report.saveLog.empty())
            return failed(what + ": a save logged \"" + report.saveLog.front() + "\"", report).has_value();
        return true;
    }

    bool checkFiles(const std::string &what, const FileVerdict &verdict, const std::vector<SavedRow> &acceptable)
    {
        std::string problem;
        if (!verdict.error.empty())
            problem = verdict.error;
        else if (verdict.integrity != "ok")
            problem = "integrity_check: " + verdict.integrity;
        else if (verdict.rows != 1 || !verdict.row)
            problem = std::to_string(verdict.rows) + " rows, none with Id 0";
        else {
            bool known = false;
            for (const SavedRow &row : acceptable)
                known = known || sameRow(*verdict.row, row);
            if (!known) {
                problem = "the file holds " + toLine(*verdict.row) + ", expected";
                for (const SavedRow &row : acceptable)
                    problem += " [" + toLine(row) + "]";
            }
        }
        const std::vector<std::string> aside = setAside(m_folder);
        if (problem.empty() && !aside.empty())
            problem = "moved aside: " + aside.front();
        if (problem.empty())
            return true;
        std::cout << "FAIL " << what << ": " << problem << '\n';
        return false;
    }

    std::optional<RunReport> failed(const std::string &why, const RunReport &report) const
    {
        std::cout << "FAIL " << why << '\n';
        for (const std::string &line : report.errors)
            std::cout << "  saver: " << line << '\n';
        std::cout << "  saver's standard error, last lines:\n" << tail(errorsFile(), 20);
        return std::nullopt;
    }

    long uniform(long limit) { return std::uniform_int_distribution<long>(0, std::max(limit, 1L))(m_random); }
    long nextSeed() { return std::uniform_int_distribution<long>(0, 1000000)(m_random); }
    fs::path errorsFile() const { return m_work / "saver-stderr.log"; }

    std::string m_saver;
    std::mt19937_64 m_random;
    fs::path m_work;
    fs::path m_folder;
    std::set<std::string> m_baseline;
    std::set<std::string> m_firstLaunchLog;
    std::optional<SavedRow> m_packaged; // the settings of a fresh installation
    bool m_unwritten = false;           // no row written since the installation
    std::set<std::string> m_leftovers;
    std::optional<SavedRow> m_current;
    std::uintmax_t m_logBytes = 0;
    long m_launchUs = 0;
    long m_saveUs = 0;
    Figures m_figures;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: candle_crash_loop SAVER KILLS [SEED]\n";
        return 2;
    }
    const int kills = std::atoi(argv[2]);
    const std::uint64_t seed =
        argc == 4 ? std::strtoull(argv[3], nullptr, 10) : std::uint64_t(Clock::now().time_since_epoch().count());
    std::cout << "seed " << seed << ", " << kills << " kills" << std::endl;
    try {
        CrashLoop loop(argv[1], seed);
        const bool sound = loop.run(kills);
        loop.print(std::cout);
        if (!sound) {
            std::cout << "FAILED; the data folder is kept in " << loop.folder() << '\n';
            return 1;
        }
        loop.removeFolder();
        std::cout << "every kill left a sound file holding the row before or after the save it interrupted\n";
        return 0;
    } catch (const std::exception &e) {
        std::cout << "FAILED: " << e.what() << '\n';
        return 1;
    }
}
