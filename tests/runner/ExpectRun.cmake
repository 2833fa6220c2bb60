# Runs the scenario runner on one file and checks its exit status and output.
#   -DRUNNER=... -DSCENARIO=... -DEXPECT_STATUS=0|1 -DEXPECT_LINES=a;b;c
#   -DEXPECT_ORDER=ON: the lines must also come in that order
execute_process(COMMAND ${RUNNER} ${SCENARIO}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(EXPECT_STATUS EQUAL 0 AND NOT status EQUAL 0)
  message(FATAL_ERROR "runner exited with ${status}, expected 0\n${err}")
endif()
if(NOT EXPECT_STATUS EQUAL 0 AND status EQUAL 0)
  message(FATAL_ERROR "runner exited with 0 on a failing scenario")
endif()
set(rest "${out}")
foreach(line IN LISTS EXPECT_LINES)
  string(FIND "${rest}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing output line (in order: ${EXPECT_ORDER}): ${line}")
  endif()
  if(EXPECT_ORDER)
    string(LENGTH "${line}\n" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
  endif()
endforeach()
