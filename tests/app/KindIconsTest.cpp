/*
 * Walks the known cost kinds, takes the sprite of each, turns its path into a resource file name
 * and loads that as SVG.
 */
#include "core/ResourceManager.h"
#include "core/StringConvert.h"
#include "core/Utils.h"
#include "platform/Widgets.h"

#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

// Every kind's picture is packaged and renders.
TEST(KindIcons, EveryKindHasAPackagedPictureThatRenders)
{
    for (CostEntityType kind : Utils::GetAllTypes()) {
        const Sprite sprite = ResourceManager::GetSprite(kind);
        SCOPED_TRACE(StringConvert::TypeToString(kind));
        // A fatal check: the loop stops here, before an empty sprite's path is used.
        ASSERT_FALSE(sprite.isEmpty());
        const QString file = platform::pictureUrl(sprite.path).mid(3); // qrc:/x → :/x
        QSvgRenderer renderer(file);
        EXPECT_TRUE(renderer.isValid()) << file.toStdString();
        EXPECT_FALSE(renderer.defaultSize().isEmpty());
    }
}

} // namespace
