# Every library in src/ names the headers other folders may include; the rest
# are its own. The test include_boundaries fails on a file outside a library's
# folder that includes one of the library's own headers. The library's own test
# folders (TESTED_BY, below tests/) test its insides and may include any of them.
#
#   ce_public_headers(TESTED_BY unit/fdu HEADERS CFdu.h FduFormat.h ...)
#
# in src/LIBRARY/CMakeLists.txt; the headers relative to src/LIBRARY.
#
# A library's own files include only the folders of the libraries it links
# (target LIBRARY, directly or through another library): the links are the one
# list of what a layer may use, and the test fails on an include outside them.
function(ce_public_headers)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "TESTED_BY;HEADERS")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(header IN LISTS arg_HEADERS)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
      message(FATAL_ERROR "ce_public_headers: src/${folder}/${header} does not exist")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY CE_LIBRARY_FOLDERS ${folder})
  set_property(GLOBAL PROPERTY CE_PUBLIC_HEADERS_${folder} ${arg_HEADERS})
  set_property(GLOBAL PROPERTY CE_TESTED_BY_${folder} ${arg_TESTED_BY})
endfunction()

# The library folders that `folder`'s target links, directly or through one of them.
function(ce_linked_folders folder folders out)
  set(found "")
  set(pending ${folder})
  while(pending)
    list(POP_FRONT pending target)
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(link IN_LIST folders AND NOT link IN_LIST found)
        list(APPEND found ${link})
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# After every library: the test, with the lists written where its script reads them.
function(ce_add_include_boundaries_test)
  get_property(folders GLOBAL PROPERTY CE_LIBRARY_FOLDERS)
  set(lists "set(FOLDERS \"${folders}\")\n")
  foreach(folder IN LISTS folders)
    if(NOT TARGET ${folder})
      message(FATAL_ERROR "ce_public_headers: src/${folder} builds no library target named ${folder}")
    endif()
    get_property(headers GLOBAL PROPERTY CE_PUBLIC_HEADERS_${folder})
    get_property(tests GLOBAL PROPERTY CE_TESTED_BY_${folder})
    ce_linked_folders(${folder} "${folders}" uses)
    string(APPEND lists "set(PUBLIC_${folder} \"${headers}\")\nset(TESTED_BY_${folder} \"${tests}\")\n"
           "set(USES_${folder} \"${uses}\")\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/PublicHeaders.cmake "${lists}")
  add_test(NAME include_boundaries
           COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DLISTS=${CMAKE_BINARY_DIR}/PublicHeaders.cmake
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludeBoundaries.cmake)
endfunction()
