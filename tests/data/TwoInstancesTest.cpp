#include "TempDir.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

// Two instances of the app on one data folder, each in its own process, as a
// phone may run a second one or a backup tool may start one beside it.
namespace {

class StoreInstance {
public:
    explicit StoreInstance(const QString &folder)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(CANDLE_STORE_INSTANCE), {folder});
        EXPECT_TRUE(m_process.waitForStarted()) << m_process.errorString().toStdString();
    }
    ~StoreInstance()
    {
        m_process.write("quit\n");
        m_process.waitForFinished();
    }
    StoreInstance(const StoreInstance &) = delete;
    StoreInstance &operator=(const StoreInstance &) = delete;

    // Runs one command and returns what it printed.
    QStringList run(const QString &command)
    {
        m_process.write((command + QLatin1Char('\n')).toUtf8());
        QStringList lines;
        for (;;) {
            // Only a guard against a hung instance, never a measure of speed.
            while (!m_process.canReadLine()) {
                if (!m_process.waitForReadyRead(60000)) {
                    ADD_FAILURE() << "no answer to " << command.toStdString();
                    return lines;
                }
            }
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line == QLatin1String("done"))
                return lines;
            lines.append(line);
        }
    }

    // The developer-log lines of one command.
    QStringList devLines(const QString &command)
    {
        QStringList lines = run(command).filter(QRegularExpression(QStringLiteral("^dev: ")));
        for (QString &line : lines)
            line.remove(0, 5);
        return lines;
    }

private:
    QProcess m_process;
};

const QStringList kFirstCopy{"Database not in Persistent path", "Database written"};

TEST(TwoInstances, BothRunAndNeitherLosesWhatTheOtherSaved)
{
    TempDir folder;
    StoreInstance first(folder.path());
    StoreInstance second(folder.path());
    EXPECT_EQ(first.devLines("load"), kFirstCopy);
    EXPECT_EQ(second.run("load"), QStringList{"settings 0 0 0 Q_Jars,Q_Wicks,W_FragranceOils,W_Wax,"});

    // Each saves a setting the other's cache does not know of.
    EXPECT_EQ(first.devLines("set-cost 107"), QStringList());
    EXPECT_EQ(second.devLines("set-rate 12.5"), QStringList());
    EXPECT_EQ(first.devLines("set-weight 2"), QStringList());
    EXPECT_EQ(second.devLines("set-kinds Q_Box,W_Wax,"), QStringList());

    StoreInstance third(folder.path());
    EXPECT_EQ(third.run("load"), QStringList{"settings 2 107 12.5 Q_Box,W_Wax,"});
}

TEST(TwoInstances, TheOneThatCannotSaveSaysSoAndLaterSavesOnlyItsOwnChanges)
{
    TempDir folder;
    {
        StoreInstance earlier(folder.path());
        earlier.run("load");
        earlier.run("set-weight 1");
        earlier.run("set-rate 8");
    }
    StoreInstance first(folder.path());
    StoreInstance second(folder.path());
    EXPECT_EQ(first.run("load"), QStringList{"settings 1 0 8 Q_Jars,Q_Wicks,W_FragranceOils,W_Wax,"});

    // The first holds the file, as in the middle of a long load: the second
    // starts on the defaults and cannot save, and says so.
    first.run("hold");
    const QStringList load = second.devLines("load");
    ASSERT_EQ(load.size(), 1);
    EXPECT_TRUE(load[0].startsWith("Database unavailable (locked by another instance or program"))
        << load[0].toStdString();
    const QStringList save = second.devLines("set-cost 2");
    ASSERT_EQ(save.size(), 1);
    EXPECT_TRUE(save[0].startsWith("Settings not saved (locked by another instance or program"))
        << save[0].toStdString();
    first.run("release");

    // Once it can, it writes what it changed, and nothing of its defaults.
    EXPECT_EQ(second.devLines("set-kinds Q_Lids,"), QStringList());
    StoreInstance third(folder.path());
    EXPECT_EQ(third.run("load"), QStringList{"settings 1 2 8 Q_Lids,"});
}

} // namespace
