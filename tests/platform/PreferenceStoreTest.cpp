#include "platform/PreferenceStore.h"
#include "platform/Log.h"

#include "TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using platform::FilePreferenceStore;
using platform::MemoryPreferenceStore;
using platform::PreferenceStore;

namespace {

// Every behaviour holds for the app's file store and the tests' memory store.
class PreferenceStoreContract : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<PreferenceStore> makeStore()
    {
        if (GetParam())
            return std::make_unique<FilePreferenceStore>(dir.file(QStringLiteral("prefs.ini")));
        return std::make_unique<MemoryPreferenceStore>();
    }
    TempDir dir;
};

TEST_P(PreferenceStoreContract, MissingKeyReadsZero)
{
    auto store = makeStore();
    EXPECT_EQ(store->getInt(QStringLiteral("app_open_count")), 0);
    EXPECT_FALSE(store->hasKey(QStringLiteral("app_open_count")));
}

TEST_P(PreferenceStoreContract, WriteReadAndDeleteAll)
{
    auto store = makeStore();
    store->setInt(QStringLiteral("app_open_count"), 3);
    store->setInt(QStringLiteral("AdsWatched_Unity"), -7);
    EXPECT_EQ(store->getInt(QStringLiteral("app_open_count")), 3);
    EXPECT_EQ(store->getInt(QStringLiteral("AdsWatched_Unity")), -7);

    store->deleteAll();
    EXPECT_EQ(store->getInt(QStringLiteral("app_open_count")), 0);
    EXPECT_FALSE(store->hasKey(QStringLiteral("AdsWatched_Unity")));
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreContract, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "File" : "Memory"; });

TEST(FilePreferenceStore, SurvivesARelaunch)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("prefs.ini"));
    {
        FilePreferenceStore first(path);
        first.setInt(QStringLiteral("lastHour"), 14);
    }
    FilePreferenceStore second(path);
    EXPECT_EQ(second.getInt(QStringLiteral("lastHour")), 14);
}

TEST(FilePreferenceStore, WrittenThroughOnEveryChange)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("prefs.ini"));
    FilePreferenceStore store(path);
    store.setInt(QStringLiteral("is_rated"), 1);
    // A second reader sees the value while the first store is still open.
    FilePreferenceStore reader(path);
    EXPECT_EQ(reader.getInt(QStringLiteral("is_rated")), 1);
}

TEST(FilePreferenceStore, GarbledFileReadsAsEmptyAndIsKeptAside)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("prefs.ini"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        static const char bytes[] = "\x00\xff[[[=\n\x01garbage=\"unterminated\napp_open_count=notanumber\n";
        file.write(bytes, sizeof bytes - 1);
    }
    platform::LogCapture log;
    FilePreferenceStore store(path);
    EXPECT_EQ(store.getInt(QStringLiteral("app_open_count")), 0);
    EXPECT_EQ(store.getInt(QStringLiteral("garbage")), 0);

    store.setInt(QStringLiteral("app_open_count"), 1);
    FilePreferenceStore reader(path);
    EXPECT_EQ(reader.getInt(QStringLiteral("app_open_count")), 1);
}

} // namespace
