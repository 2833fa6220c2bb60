/*
 * Tests the record mapper against real SQLite files, using a record whose names would break any
 * SQL that quotes them carelessly. Tests write through an orm connection and check the result
 * through a separate SqliteProbe on the same path, or prepare a file with the probe and read it
 * through the mapper. Each test gets its own temporary folder, and the database appears there when
 * the first connection or probe opens it. The cases cover round trips, missing tables and columns,
 * values of the wrong type, views and transactions.
 */
#include "SqliteProbe.h"
#include "TempDir.h"

#include "platform/orm/Connection.h"
#include "platform/orm/RecordMapper.h"
#include "platform/orm/SqlError.h"
#include "platform/orm/Transaction.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace orm = platform::orm;

namespace {

// A record whose table and column names need quoting.
struct Sample {
    std::int64_t Key = 0;
    std::string Name;
    double Weight = 0;
    std::int64_t Count = 0;

    static const orm::Table<Sample> &table()
    {
        // Each entry gives a column's name, type, key flag, getter and setter. The setter passes
        // on whether the field could hold the value, which is how a mismatched value ends up in
        // the refused list. The order of entries is also the order of the created columns, and the
        // expected rows below rely on it.
        static const orm::Table<Sample> table{
            "Sample \"table\"",
            {
                {"Key", orm::ColumnType::Integer, true, [](const Sample &r) -> orm::SqlValue { return r.Key; },
                 [](Sample &r, const orm::SqlValue &v) { return orm::assignIfHeld(r.Key, v); }},
                {"Name", orm::ColumnType::Varchar, false, [](const Sample &r) -> orm::SqlValue { return r.Name; },
                 [](Sample &r, const orm::SqlValue &v) { return orm::assignIfHeld(r.Name, v); }},
                {"Weight", orm::ColumnType::Float, false, [](const Sample &r) -> orm::SqlValue { return r.Weight; },
                 [](Sample &r, const orm::SqlValue &v) { return orm::assignIfHeld(r.Weight, v); }},
                {"Odd \"count\"; --", orm::ColumnType::Integer, false,
                 [](const Sample &r) -> orm::SqlValue { return r.Count; },
                 [](Sample &r, const orm::SqlValue &v) { return orm::assignIfHeld(r.Count, v); }},
            }};
        return table;
    }
};

const std::string kTable = "Sample \"table\"";
// The same name as an SQL identifier, for statements written by hand: wrapped in quotes, with each
// inner quote doubled. The orm functions take the raw name and quote it themselves.
const std::string kQuotedTable = "\"Sample \"\"table\"\"\"";

bool sameSample(const Sample &a, const Sample &b)
{
    // Doubles are compared exactly, because SQLite keeps a real as the same 8 bytes and a round
    // trip must lose nothing.
    return a.Key == b.Key && a.Name == b.Name && a.Weight == b.Weight && a.Count == b.Count;
}

class RecordMapperTest : public ::testing::Test {
protected:
    QString path() const { return dir.file(QStringLiteral("mapper.db")); }
    orm::Connection open() const
    {
        return orm::Connection(path().toStdString(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    }
    // Reads through a second connection, so it sees only what has been committed to the file. The
    // values come back as text, sorted by key so that row positions are predictable.
    std::vector<std::vector<std::string>> storedSamples()
    {
        SqliteProbe probe(path());
        return probe.rows("SELECT * FROM " + kQuotedTable + " ORDER BY Key");
    }

    TempDir dir;
};

TEST_F(RecordMapperTest, CreateTableDeclaresEachColumnWithItsTypeAndKey)
{
    orm::Connection connection = open();
    // A missing table yields an empty column list, not an exception.
    EXPECT_TRUE(orm::tableColumns(connection, kTable).empty());

    orm::createTable<Sample>(connection);
    orm::createTable<Sample>(connection); // an existing table is left alone
    // SQLite reports the declared type "integer" in its canonical spelling.

    const std::vector<std::string> expected{"Key INTEGER 1", "Name varchar 0", "Weight float 0",
                                            "Odd \"count\"; -- INTEGER 0"};
    SqliteProbe probe(path());
    EXPECT_EQ(probe.tableInfo("Sample \"table\""), expected);

    std::vector<std::string> listed;
    for (const orm::ColumnInfo &c : orm::tableColumns(connection, kTable))
        listed.push_back(c.name + " " + c.declaredType + " " + (c.primaryKey ? "1" : "0"));
    EXPECT_EQ(listed, expected);
}

TEST_F(RecordMapperTest, ValuesAreStoredVerbatimAndReadBack)
{
    orm::Connection connection = open();
    orm::createTable<Sample>(connection);
    // Each row strains something different: quoting and statement ends in a text, an empty string
    // that must not turn into null, the largest 64-bit integer, and text with multi-byte
    // characters.
    const Sample samples[] = {
        {1, "plain", 2.5, 7},
        {2, "x'); DROP TABLE \"Sample \"\"table\"\"\"; --", -0.125, -3},
        {3, "", 1e300, INT64_MAX},
        {4, "Crème brûlée ₹ 💡", 0, 0},
    };
    for (const Sample &s : samples)
        orm::insert(connection, s);

    for (const Sample &s : samples) {
        const auto read = orm::selectFirst<Sample>(connection, {"Key", s.Key});
        ASSERT_TRUE(read.has_value()) << s.Key;
        EXPECT_TRUE(sameSample(*read, s)) << s.Key << ": " << read->Name;
    }
    EXPECT_EQ(storedSamples().size(), 4u);
    // Row index 1 is key 2, since the rows are sorted by key, and column index 1 is Name. The
    // hostile text must be in the file unchanged, not merely survive the mapper's own reading.
    EXPECT_EQ(storedSamples()[1][1], samples[1].Name);
}

TEST_F(RecordMapperTest, SelectFirstMatchesOnAnyColumnAndReportsNoMatch)
{
    orm::Connection connection = open();
    orm::createTable<Sample>(connection);
    orm::insert(connection, Sample{5, "same", 1, 0});
    orm::insert(connection, Sample{6, "same", 2, 0});

    const auto byName = orm::selectFirst<Sample>(connection, {"Name", std::string("same")});
    ASSERT_TRUE(byName.has_value());
    // Both rows match and no order is asked for, so either one is a correct answer.
    EXPECT_TRUE(byName->Key == 5 || byName->Key == 6);
    EXPECT_EQ(orm::selectFirst<Sample>(connection, {"Key", std::int64_t{99}}), std::nullopt);
    EXPECT_EQ(orm::selectFirst<Sample>(connection, {"Name", std::string("' OR '1'='1")}), std::nullopt);
    // A column name cannot be bound as a parameter, so one the table does not declare is refused
    // with a different exception from a failed statement.
    EXPECT_THROW(orm::selectFirst<Sample>(connection, {"Name; DROP", std::string("x")}), std::invalid_argument);
}

TEST_F(RecordMapperTest, UpdateRewritesTheKeyedRowOnlyAndCountsIt)
{
    orm::Connection connection = open();
    orm::createTable<Sample>(connection);
    orm::insert(connection, Sample{1, "one", 1, 1});
    orm::insert(connection, Sample{2, "two", 2, 2});

    EXPECT_EQ(orm::update(connection, Sample{2, "changed", 9.5, 42}), 1);
    // A key that matches no row is reported by the count 0 and inserts nothing.
    EXPECT_EQ(orm::update(connection, Sample{3, "missing", 0, 0}), 0);

    // The weight 1 reads back as 1.0 because the float column stores it as a real, while the
    // integer columns show plain digits.
    const std::vector<std::vector<std::string>> expected{{"1", "one", "1.0", "1"}, {"2", "changed", "9.5", "42"}};
    EXPECT_EQ(storedSamples(), expected);
}

TEST_F(RecordMapperTest, DropTableRemovesItAndIgnoresAMissingTable)
{
    orm::Connection connection = open();
    orm::createTable<Sample>(connection);
    orm::dropTable(connection, kTable);
    EXPECT_TRUE(orm::tableColumns(connection, kTable).empty());
    EXPECT_NO_THROW(orm::dropTable(connection, kTable));
}

TEST_F(RecordMapperTest, FailuresRaiseSqlErrorWithTheirCode)
{
    orm::Connection connection = open();
    try {
        orm::update(connection, Sample{1, "no table", 0, 0});
        FAIL() << "update of a missing table succeeded";
    } catch (const orm::SqlError &e) {
        // A missing table is an ordinary statement error and must not be taken for a damaged file.
        EXPECT_EQ(e.code(), SQLITE_ERROR);
        EXPECT_FALSE(e.isDamagedFile());
    }

    // The create flag makes a missing file but not the folders above it.
    EXPECT_THROW(orm::Connection((dir.path() + "/no/such/folder/x.db").toStdString(),
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE),
                 orm::SqlError);

    const QString text = dir.file(QStringLiteral("text.db"));
    {
        // The inner scope closes the file, so all its bytes are written before SQLite opens it.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(600, 'x'));
    }
    // Opening succeeds even on a text file, because SQLite reads the header only when the first
    // statement needs it. The error therefore belongs to the call below.
    orm::Connection notADatabase(text.toStdString(), SQLITE_OPEN_READWRITE);
    try {
        orm::tableColumns(notADatabase, kTable);
        FAIL() << "reading a text file as a database succeeded";
    } catch (const orm::SqlError &e) {
        EXPECT_EQ(e.code(), SQLITE_NOTADB);
        EXPECT_TRUE(e.isDamagedFile());
    }
}

TEST_F(RecordMapperTest, TableLackingAColumnFailsInsteadOfReadingTheColumnNameAsText)
{
    {
        SqliteProbe probe(path());
        probe.exec("CREATE TABLE " + kQuotedTable
                   + " (Key integer PRIMARY KEY, Name varchar);"
                     "INSERT INTO "
                   + kQuotedTable + " VALUES (1, 'one');");
    }
    orm::Connection connection = open();
    // SQLite can take a double-quoted name that matches no column for a text literal, which would
    // return the word Weight as the weight. These calls must fail instead.
    EXPECT_THROW(orm::selectFirst<Sample>(connection, {"Key", std::int64_t{1}}), orm::SqlError);
    EXPECT_THROW(orm::update(connection, Sample{1, "one", 2, 3}), orm::SqlError);
    // Schema statements have their own SQLite setting for this, so they need a check of their own.
    EXPECT_THROW(connection.execute("CREATE TABLE t (a integer, CHECK (\"missing\" > 0))"), orm::SqlError);
}

TEST_F(RecordMapperTest, StoredValuesAColumnDoesNotTakeKeepTheDefaultAndAreListed)
{
    {
        SqliteProbe probe(path());
        // Declared without types, the columns keep whatever storage class they are given.
        probe.exec("CREATE TABLE " + kQuotedTable
                   + " (Key, Name, Weight, \"Odd \"\"count\"\"; --\");"
                     "INSERT INTO "
                   + kQuotedTable
                   + " VALUES (1, 42, 'heavy', NULL);"
                     "INSERT INTO "
                   + kQuotedTable + " VALUES (2, 'two', 2.5, 7);");
    }
    orm::Connection connection = open();

    std::vector<orm::RefusedValue> refused;
    const auto odd = orm::selectFirst<Sample>(connection, {"Key", std::int64_t{1}}, &refused);
    ASSERT_TRUE(odd.has_value());
    // The key fits and is read; the integer 42, the text and the null are refused, leaving the
    // other three fields at their defaults.
    EXPECT_TRUE(sameSample(*odd, Sample{1, "", 0, 0}));
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused[0].column, "Name");
    EXPECT_EQ(refused[0].value, orm::SqlValue(std::int64_t{42}));
    EXPECT_EQ(refused[1].column, "Weight");
    EXPECT_EQ(refused[1].value, orm::SqlValue(std::string("heavy")));
    EXPECT_EQ(refused[2].value, orm::SqlValue(nullptr));
    EXPECT_EQ(orm::sql::describeValue(refused[0].value), "integer 42");
    EXPECT_EQ(orm::sql::describeValue(refused[1].value), "text 'heavy'");
    EXPECT_EQ(orm::sql::describeValue(refused[2].value), "null");
    // A long text is cut for display: of 60 characters the first 40 remain, followed by three
    // dots.
    EXPECT_EQ(orm::sql::describeValue(std::string(60, 'x')), "text '" + std::string(40, 'x') + "...'");

    // Emptied so that the check below sees only what the second read refuses.
    refused.clear();
    const auto plain = orm::selectFirst<Sample>(connection, {"Key", std::int64_t{2}}, &refused);
    ASSERT_TRUE(plain.has_value());
    EXPECT_TRUE(sameSample(*plain, Sample{2, "two", 2.5, 7}));
    EXPECT_TRUE(refused.empty());
}

TEST_F(RecordMapperTest, SchemaObjectsAreToldApartAndAViewIsDroppedAsAView)
{
    {
        SqliteProbe probe(path());
        probe.exec("CREATE TABLE Plain (a); CREATE VIEW Looking AS SELECT 1 AS a; CREATE INDEX Quick ON Plain (a);");
    }
    orm::Connection connection = open();
    EXPECT_EQ(orm::schemaObject(connection, "Plain"), orm::SchemaObject::Table);
    // SQLite compares object names without regard to case.
    EXPECT_EQ(orm::schemaObject(connection, "plain"), orm::SchemaObject::Table);
    EXPECT_EQ(orm::schemaObject(connection, "Looking"), orm::SchemaObject::View);
    EXPECT_EQ(orm::schemaObject(connection, "Quick"), orm::SchemaObject::Other);
    EXPECT_EQ(orm::schemaObject(connection, "Missing"), orm::SchemaObject::None);

    // SQLite refuses DROP TABLE on a view, so the view is still there for the next call.
    EXPECT_THROW(orm::dropTable(connection, "Looking"), orm::SqlError);
    orm::dropView(connection, "Looking");
    EXPECT_EQ(orm::schemaObject(connection, "Looking"), orm::SchemaObject::None);
    EXPECT_NO_THROW(orm::dropView(connection, "Looking"));
}

TEST_F(RecordMapperTest, TransactionKeepsChangesOnlyWhenCommitted)
{
    orm::Connection connection = open();
    orm::createTable<Sample>(connection);
    {
        orm::Transaction transaction(connection);
        // Leaving the scope without a commit undoes the insert, and the connection must then be
        // outside any transaction, ready for the next one.
        orm::insert(connection, Sample{1, "rolled back", 0, 0});
    }
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_TRUE(storedSamples().empty());
    {
        orm::Transaction transaction(connection);
        orm::insert(connection, Sample{2, "kept", 0, 0});
        transaction.commit();
    }
    EXPECT_EQ(storedSamples().size(), 1u);
}

} // namespace
