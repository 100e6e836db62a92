# Writes the linker's dynamic list of the program's symbols that a loaded
# module calls: every symbol of the house's namespace the module leaves
# undefined (cmake -DNM=nm -DMODULE=lib.so -DOUT=list -P ModuleImports.cmake).
execute_process(COMMAND ${NM} -D --undefined-only --format=posix ${MODULE}
                OUTPUT_VARIABLE undefined RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} could not list ${MODULE}")
endif()
string(REPLACE "\n" ";" lines "${undefined}")
set(text "{\n")
foreach(line ${lines})
  if(line MATCHES "^([^ @]*4hlxk[^ @]*)")
    string(APPEND text "  ${CMAKE_MATCH_1};\n")
  endif()
endforeach()
string(APPEND text "};\n")
# Written only when it changes, so that the program is linked again only then.
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
