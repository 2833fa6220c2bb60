#include "testkit/ScenePath.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

using testkit::resolveScenePath;

namespace {

// root
//   Panel
//     Header            (hidden)
//       Title
//     List
//       Row  "a"        (hidden)
//       Row  "b"
//       Row  "c"
//         Title
//   Title
class ScenePathTest : public ::testing::Test {
public:
    QQuickItem *add(QQuickItem *parent, const char *name, bool visible = true)
    {
        auto *item = new QQuickItem(parent);
        item->setParentItem(parent);
        item->setObjectName(QString::fromLatin1(name));
        item->setVisible(visible);
        return item;
    }

    void SetUp() override
    {
        QQuickItem *panel = add(&root, "Panel");
        header = add(panel, "Header", false);
        headerTitle = add(header, "Title");
        QQuickItem *list = add(panel, "List");
        rowA = add(list, "Row", false);
        rowB = add(list, "Row");
        rowC = add(list, "Row");
        rowCTitle = add(rowC, "Title");
        rootTitle = add(&root, "Title");
    }

    QQuickItem root;
    QQuickItem *header = nullptr, *headerTitle = nullptr, *rowA = nullptr, *rowB = nullptr, *rowC = nullptr,
               *rowCTitle = nullptr, *rootTitle = nullptr;
};

TEST_F(ScenePathTest, ResolvesSegmentBySegment)
{
    struct Case {
        const char *path;
        QQuickItem *ScenePathTest::*expected;
    };
    const Case cases[] = {
        // a name matches the first descendant depth-first, hidden ones included
        {"Title", &ScenePathTest::headerTitle},
        {"Panel/Header", &ScenePathTest::header},
        {"Panel/List/Row", &ScenePathTest::rowA},
        // numbers count visible children only
        {"Panel/List/0", &ScenePathTest::rowB},
        {"Panel/List/1", &ScenePathTest::rowC},
        {"Panel/List/1/Title", &ScenePathTest::rowCTitle},
        {"List/1/Title", &ScenePathTest::rowCTitle},
        // the root's own visible children: Panel then Title
        {"1", &ScenePathTest::rootTitle},
    };
    for (const Case &c : cases) {
        const auto result = resolveScenePath(&root, QString::fromLatin1(c.path));
        EXPECT_EQ(result.item, this->*c.expected) << c.path << ": " << result.error.toStdString();
    }
}

TEST_F(ScenePathTest, ExplainsWhatIsMissing)
{
    struct Case {
        const char *path;
        const char *error;
    };
    const Case cases[] = {
        {"Nothing", "nothing named 'Nothing' under the scene root"},
        {"Panel/List/2", "no visible child 2 under 'Panel/List'"},
        {"Panel/Header/Title/Deeper", "nothing named 'Deeper' under 'Panel/Header/Title'"},
        {"", "empty path"},
    };
    for (const Case &c : cases) {
        const auto result = resolveScenePath(&root, QString::fromLatin1(c.path));
        EXPECT_EQ(result.item, nullptr) << c.path;
        EXPECT_EQ(result.error.toStdString(), c.error) << c.path;
    }
}

} // namespace
