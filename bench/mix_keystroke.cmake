# One share typed in a full 20-ingredient blend, through the recalculation.
add_executable(bench_mix_keystroke ${CMAKE_CURRENT_LIST_DIR}/mix_keystroke.cpp ${CMAKE_CURRENT_LIST_DIR}/BenchScene.h)
target_link_libraries(bench_mix_keystroke PRIVATE candle_testkit benchmark::benchmark)
