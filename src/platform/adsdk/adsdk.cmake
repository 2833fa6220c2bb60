# The two ad network SDKs and the sandbox networks that implement them, with
# the scene's ad layer that draws what the sandbox shows.
# The generated type registrations include the headers by file name.
target_include_directories(candle_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_sources(candle_platform PRIVATE
  adsdk/NetworkASdk.h adsdk/NetworkASdk.cpp
  adsdk/NetworkBSdk.h
  adsdk/SandboxScript.h adsdk/SandboxScript.cpp
  adsdk/SandboxAnswers.h adsdk/SandboxAnswers.cpp
  adsdk/SandboxDisplay.h adsdk/SandboxDisplay.cpp
  adsdk/SandboxNetworkA.h adsdk/SandboxNetworkA.cpp
  adsdk/SandboxNetworkB.h adsdk/SandboxNetworkB.cpp
  adsdk/AdNetworks.h adsdk/AdNetworks.cpp
  adsdk/SandboxAdScreen.h adsdk/SandboxAdScreen.cpp
)
qt_target_qml_sources(candle_platform QML_FILES
  adsdk/SandboxAdLayer.qml
  adsdk/SandboxBanner.qml
  adsdk/SandboxInterstitial.qml
)
