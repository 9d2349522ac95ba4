# cmake -DCHECK=cmake/CheckIncludeBoundaries.cmake -DWORK=DIR -P IncludeBoundariesCases.cmake
# The include check on small trees: two libraries, `engine` (below) and `view`
# (links engine), one include each; whether the check refuses it.
cmake_minimum_required(VERSION 3.25)

set(lists [=[
set(FOLDERS "engine;view;window")
set(PUBLIC_engine "Table.h")
set(TESTED_BY_engine "unit/engine")
set(USES_engine "")
set(PUBLIC_view "Grid.h")
set(TESTED_BY_view "")
set(USES_view "engine")
set(PUBLIC_window "Main.h")
set(TESTED_BY_window "")
set(USES_window "view;engine")
]=])

# file | the include it holds | refused?
set(cases
  "src/view/Grid.cpp|engine/Table.h|NO"           # a public header of a linked library
  "src/view/Grid.cpp|engine/Rows.h|YES"           # a header the engine keeps to itself
  "src/engine/Table.cpp|view/Grid.h|YES"          # upwards: the engine does not link the view
  "src/view/Grid.cpp|window/Main.h|YES"           # a library above it
  "src/window/Main.cpp|engine/Table.h|NO"         # linked through the view
  "src/engine/Table.cpp|engine/Rows.h|NO"         # its own header
  "tests/unit/engine/RowsTest.cpp|engine/Rows.h|NO" # the engine's own tests
  "tests/gui/GridTest.cpp|engine/Rows.h|YES"      # another library's tests
  "src/view/Grid.cpp|QtCore/QString|NO"           # not a library of ours
)

set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 include)
  list(GET parts 2 refused)
  set(root ${WORK}/tree)
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/${file} "#include \"${include}\"\n")
  file(WRITE ${WORK}/lists.cmake "${lists}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DLISTS=${WORK}/lists.cmake -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(result EQUAL 0)
    set(got NO)
  else()
    set(got YES)
  endif()
  if(NOT got STREQUAL refused)
    message("${file} including \"${include}\": refused ${got}, expected ${refused}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "the include check judged ${failures} case(s) wrongly")
endif()
