# Runs the scenario runner on one file and checks its exit status and output.
#   -DRUNNER=... -DSCENARIO=... -DEXPECT_STATUS=0|1 -DEXPECT_LINES=a;b;c
execute_process(COMMAND ${RUNNER} ${SCENARIO}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(EXPECT_STATUS EQUAL 0 AND NOT status EQUAL 0)
  message(FATAL_ERROR "runner exited with ${status}, expected 0\n${err}")
endif()
if(NOT EXPECT_STATUS EQUAL 0 AND status EQUAL 0)
  message(FATAL_ERROR "runner exited with 0 on a failing scenario")
endif()
foreach(line IN LISTS EXPECT_LINES)
  string(FIND "${out}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing output line: ${line}")
  endif()
endforeach()
