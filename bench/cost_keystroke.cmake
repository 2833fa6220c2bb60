# One keystroke in a row of a full cost sheet, through the recalculation.
add_executable(bench_cost_keystroke ${CMAKE_CURRENT_LIST_DIR}/cost_keystroke.cpp ${CMAKE_CURRENT_LIST_DIR}/BenchScene.h)
target_link_libraries(bench_cost_keystroke PRIVATE candle_testkit benchmark::benchmark)
