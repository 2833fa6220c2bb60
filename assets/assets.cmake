# Files packaged with the app, as Qt resources under ":/" (":/EntityIcons/wax_icon.svg").
file(GLOB_RECURSE candle_asset_files CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_CURRENT_LIST_DIR}
  ${CMAKE_CURRENT_LIST_DIR}/*.svg ${CMAKE_CURRENT_LIST_DIR}/*.png ${CMAKE_CURRENT_LIST_DIR}/*.db)
list(TRANSFORM candle_asset_files PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
if(candle_asset_files)
  qt_add_resources(candle_scene "candle_assets" PREFIX "/" BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${candle_asset_files})
endif()
