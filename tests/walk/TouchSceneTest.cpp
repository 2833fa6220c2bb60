#include "testkit/TouchTarget.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Which item a press goes to, on a small scene of plain items: presses must
// find what takes them however deep it lies under items that take nothing,
// and pass by what is hidden, disabled, clipped away or a text without a link.
namespace {

const char *const kScene = R"(
import QtQuick
Item {
    width: 400; height: 400
    Rectangle {
        width: 400; height: 100
        Item { width: 400; height: 100
            Item { width: 400; height: 100
                MouseArea { objectName: "deep"; width: 100; height: 100 } } }
    }
    MouseArea { objectName: "below"; x: 100; width: 100; height: 100 }
    MouseArea { objectName: "raised"; x: 150; width: 100; height: 100; z: 1 }
    MouseArea { objectName: "later"; x: 120; width: 50; height: 50 }
    MouseArea { objectName: "hidden"; y: 100; width: 100; height: 100; visible: false }
    MouseArea { objectName: "disabled"; y: 100; width: 100; height: 100; enabled: false }
    MouseArea { objectName: "floor"; y: 100; width: 400; height: 300 }
    Item {
        objectName: "clipped"; y: 200; width: 50; height: 50; clip: true
        MouseArea { objectName: "spills"; width: 200; height: 50 }
    }
    Item {
        y: 300; width: 400; height: 50
        MouseArea { objectName: "panel"; width: 400; height: 50 }
        Text { objectName: "plain"; width: 100; height: 50; text: "words" }
        Text { objectName: "linked"; x: 200; width: 200; height: 50; textFormat: Text.StyledText
               text: "<a href=\"https://example.org\">link link link link</a>" }
    }
}
)";

class TouchSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QQmlComponent component(&engine);
        component.setData(kScene, QUrl());
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
    }
    static std::string nameOf(const QQuickItem *item) { return item ? item->objectName().toStdString() : "(nothing)"; }
    static std::string nameAt(const testkit::TouchScene &scene, QPointF point, const QQuickItem *from = nullptr)
    {
        return nameOf(scene.touchedAt(point, from));
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;
};

TEST_F(TouchSceneTest, APressGoesToTheTopmostItemThatTakesIt)
{
    const struct {
        QPointF point;
        const char *expected;
    } cases[] = {
        {{50, 50}, "deep"},        // under three items that take nothing
        {{110, 80}, "below"},      // nothing else there
        {{130, 20}, "later"},      // the later sibling lies above
        {{160, 20}, "raised"},     // a higher z lies above the later sibling
        {{50, 150}, "floor"},      // hidden and disabled items let it through
        {{25, 225}, "spills"},     // inside the clipping item
        {{100, 225}, "floor"},     // the child's part outside the clip takes nothing
        {{50, 325}, "panel"},      // a text without a link lets it through
        {{210, 305}, "linked"},    // on a link the text takes it
        {{200, 420}, "(nothing)"}, // outside everything
    };
    const testkit::TouchScene scene(root.get());
    for (const auto &c : cases) {
        EXPECT_EQ(nameAt(scene, c.point), c.expected) << c.point.x() << "," << c.point.y();
        // One press on the scene as it stands finds the same.
        EXPECT_EQ(nameOf(testkit::touchedAt(root.get(), c.point)), c.expected) << c.point.x() << "," << c.point.y();
    }
}

TEST_F(TouchSceneTest, APressFromABranchMeetsOnlyThatBranch)
{
    const testkit::TouchScene scene(root.get());
    QQuickItem *clipped = root->findChild<QQuickItem *>(QStringLiteral("clipped"));
    ASSERT_TRUE(clipped);
    EXPECT_EQ(nameAt(scene, {25, 225}, clipped), "spills");
    EXPECT_EQ(nameAt(scene, {50, 150}, clipped), "(nothing)");
    // A branch the scene does not hold (hidden) takes nothing.
    QQuickItem *hidden = root->findChild<QQuickItem *>(QStringLiteral("hidden"));
    ASSERT_TRUE(hidden);
    EXPECT_EQ(nameAt(scene, {50, 150}, hidden), "(nothing)");
}

TEST_F(TouchSceneTest, AControlCoveredAtItsCentreIsReachedWhereItShows)
{
    // "raised" covers the centre of "below", which shows left of it.
    QQuickItem *below = root->findChild<QQuickItem *>(QStringLiteral("below"));
    QQuickItem *floor = root->findChild<QQuickItem *>(QStringLiteral("floor"));
    ASSERT_TRUE(below && floor);
    const testkit::TouchScene scene(root.get());
    const QRectF window(0, 0, 400, 400);
    QPointF point;
    ASSERT_EQ(scene.touchPoint(below, window, point), testkit::Touch::Reached);
    EXPECT_EQ(scene.touchedAt(point), below);
    // Covered all over by the raised sibling and by nothing outside the window.
    QQuickItem *later = root->findChild<QQuickItem *>(QStringLiteral("later"));
    EXPECT_EQ(scene.touchPoint(later, QRectF(150, 0, 20, 50), point), testkit::Touch::Covered);
    EXPECT_EQ(scene.touchPoint(floor, QRectF(0, 0, 400, 100), point), testkit::Touch::Outside);
}

} // namespace
