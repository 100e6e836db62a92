# Collects the sources of the subsystem folders: files under a ui/ folder go to
# the UI library, all others to the core library.
function(hlxk_collect_sources core_var ui_var)
  set(core "")
  set(ui "")
  foreach(folder ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS
           ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
           ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h
           ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.qrc)
      foreach(f ${found})
        file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${f})
        if(rel MATCHES "(^|/)ui/")
          list(APPEND ui ${f})
        else()
          list(APPEND core ${f})
        endif()
      endforeach()
    endif()
  endforeach()
  set(${core_var} ${core} PARENT_SCOPE)
  set(${ui_var} ${ui} PARENT_SCOPE)
endfunction()
