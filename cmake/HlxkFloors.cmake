# The floors of the house as libraries.  Each floor is one library that links
# only the floor below it (and, through it, every lower one); the sources
# under a ui/ folder of a floor's folders make a second library above it,
# hlxk_<floor>_ui, which links the floor and the ui library below.  Core
# libraries get only the core links, so they never link Qt Widgets.
#
# The libraries are shared and linked with --no-undefined: a file on a lower
# floor that calls a function defined on a higher one then fails the lower
# library's own link with an undefined reference, whichever objects a
# program happens to use.  -fno-semantic-interposition keeps calls inside
# one library direct.  Each library is made of the objects of an object
# library hlxk_<floor>_objects (hlxk_<floor>_ui_objects), so that the program
# itself can link the same objects whole, without the shared libraries.
#
#   hlxk_add_floors(FLOORS platform foundation languages=blocklang+textlang ...
#                   [CORE_LINKS libs...] [UI_LINKS libs...])
#
# FLOORS lists the floors from the ground up.  An entry "name=a+b" builds the
# folders a and b into one library hlxk_name; a plain entry "a" builds the
# folder a into hlxk_a.  Sources are the .cpp, .h and .qrc files under each
# folder of CMAKE_CURRENT_SOURCE_DIR, which is also the include root.  The
# sources under a folder whose name ends in _module belong to no floor's
# library: they build into a module that the program loads at run time
# (hlxk_add_loaded_module).
#
# After the call, for a folder or a floor name:
#   hlxk_floor_library(<var> <folder> [UI])   the library holding the folder
#                                            (its ui library with UI, where
#                                            one exists)
#   hlxk_link_resources(<target> <lib>...)  gives a program the definition
#                                            of platform::InitResources for
#                                            the resources of those libraries
#                                            and the floors below them
#   hlxk_library_for_source(<var> <file>)    the library a file's includes
#                                            need
# and, in the caller's scope, HLXK_ALL_FLOORS names the libraries that
# together link every floor, HLXK_ALL_OBJECTS the object libraries of every
# floor.

set(HLXK_FLOORS_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# SHARED unless the caller chose otherwise (the fuzz build links static
# libraries: clang's sanitizer runtimes live in the program, so a shared
# library of it cannot be linked with --no-undefined).
if(NOT DEFINED HLXK_FLOOR_LIBRARY_TYPE)
  set(HLXK_FLOOR_LIBRARY_TYPE SHARED)
endif()

function(hlxk_floor_sources core_var ui_var qrc_var root)
  set(core "")
  set(ui "")
  set(qrc "")
  foreach(folder ${ARGN})
    if(EXISTS ${root}/${folder})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS
           ${root}/${folder}/*.cpp ${root}/${folder}/*.h ${root}/${folder}/*.qrc)
      foreach(f ${found})
        file(RELATIVE_PATH rel ${root}/${folder} ${f})
        if(rel MATCHES "(^|/)[a-z_]+_module/")
          continue()
        endif()
        if(f MATCHES "\\.qrc$")
          get_filename_component(qrc_name ${f} NAME_WE)
          list(APPEND qrc ${qrc_name})
        endif()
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
  set(${qrc_var} ${qrc} PARENT_SCOPE)
endfunction()

# One library of a floor: the object library <name>_objects compiles the
# sources; the library <name> is made of its objects.
function(hlxk_floor_library_target name)
  add_library(${name}_objects OBJECT ${ARGN})
  target_compile_options(${name}_objects PRIVATE -fno-semantic-interposition)
  # A header added to or taken from a folder reaches the meta-object
  # compiler at the next build: the moc step's stamp goes when the list of
  # headers changed, so that the step runs again.
  set(headers ${ARGN})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  string(SHA1 digest "${headers}")
  if(NOT "${digest}" STREQUAL "${HLXK_HEADERS_${name}}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_objects_autogen/timestamp)
    set(HLXK_HEADERS_${name} "${digest}" CACHE INTERNAL "The headers of the floor library ${name}")
  endif()
  add_library(${name} ${HLXK_FLOOR_LIBRARY_TYPE} $<TARGET_OBJECTS:${name}_objects>)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  if(HLXK_FLOOR_LIBRARY_TYPE STREQUAL "SHARED")
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  set_property(GLOBAL APPEND PROPERTY HLXK_LIBRARY_ORDER ${name})
  set_property(GLOBAL APPEND PROPERTY HLXK_OBJECT_LIBRARIES ${name}_objects)
endfunction()

function(hlxk_add_floors)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "FLOORS;CORE_LINKS;UI_LINKS")
  set(root ${CMAKE_CURRENT_SOURCE_DIR})
  set(below "")
  set(below_ui "")
  set(resources "")
  foreach(entry ${arg_FLOORS})
    if(entry MATCHES "^([a-z_]+)=(.+)$")
      set(name ${CMAKE_MATCH_1})
      string(REPLACE "+" ";" folders "${CMAKE_MATCH_2}")
    else()
      set(name ${entry})
      set(folders ${entry})
    endif()
    hlxk_floor_sources(core ui qrc ${root} ${folders})
    list(APPEND resources ${qrc})

    set(lib hlxk_${name})
    hlxk_floor_library_target(${lib} ${core})
    target_include_directories(${lib}_objects PUBLIC ${root})
    target_link_libraries(${lib}_objects PUBLIC ${arg_CORE_LINKS})
    target_include_directories(${lib} PUBLIC ${root})
    target_link_libraries(${lib} PUBLIC ${below} ${arg_CORE_LINKS})
    set_property(TARGET ${lib} PROPERTY HLXK_RESOURCES ${resources})

    if(ui)
      hlxk_floor_library_target(${lib}_ui ${ui})
      target_include_directories(${lib}_ui_objects PUBLIC ${root})
      target_link_libraries(${lib}_ui_objects PUBLIC ${arg_CORE_LINKS} ${arg_UI_LINKS})
      target_link_libraries(${lib}_ui PUBLIC ${lib} ${below_ui} ${arg_UI_LINKS})
      set_property(TARGET ${lib}_ui PROPERTY HLXK_RESOURCES ${resources})
      set(below_ui ${lib}_ui)
    endif()

    foreach(folder ${name} ${folders})
      set_property(GLOBAL PROPERTY HLXK_FLOOR_OF_${folder} ${lib})
      if(ui)
        set_property(GLOBAL PROPERTY HLXK_UI_FLOOR_OF_${folder} ${lib}_ui)
      else()
        set_property(GLOBAL PROPERTY HLXK_UI_FLOOR_OF_${folder} ${lib})
      endif()
    endforeach()
    set(below ${lib})
  endforeach()
  set(HLXK_ALL_FLOORS ${below} ${below_ui} PARENT_SCOPE)
  get_property(objects GLOBAL PROPERTY HLXK_OBJECT_LIBRARIES)
  set(HLXK_ALL_OBJECTS ${objects} PARENT_SCOPE)
endfunction()

function(hlxk_floor_library var folder)
  if(ARGV2 STREQUAL "UI")
    get_property(lib GLOBAL PROPERTY HLXK_UI_FLOOR_OF_${folder})
  else()
    get_property(lib GLOBAL PROPERTY HLXK_FLOOR_OF_${folder})
  endif()
  set(${var} ${lib} PARENT_SCOPE)
endfunction()

# The library a source file needs: the highest floor among its quoted
# includes ("folder/..."; a "folder/ui/..." include asks for the folder's ui
# library), following includes of its own folder's headers one level down.
# Nothing when it includes no floor at all.
function(hlxk_library_for_source var src)
  get_filename_component(dir ${src} DIRECTORY)
  get_filename_component(own ${dir} NAME)
  file(STRINGS ${src} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    if(line MATCHES "\"${own}/([^\"]+)\"" AND EXISTS ${dir}/${CMAKE_MATCH_1})
      file(STRINGS ${dir}/${CMAKE_MATCH_1} more REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      list(APPEND lines ${more})
    endif()
  endforeach()
  set(best "")
  set(best_level -1)
  get_property(order GLOBAL PROPERTY HLXK_LIBRARY_ORDER)
  foreach(line ${lines})
    if(line MATCHES "\"([a-z_]+)/(ui/)?")
      if(CMAKE_MATCH_2)
        hlxk_floor_library(lib ${CMAKE_MATCH_1} UI)
      else()
        hlxk_floor_library(lib ${CMAKE_MATCH_1})
      endif()
      if(lib)
        list(FIND order ${lib} level)
        if(level GREATER best_level)
          set(best_level ${level})
          set(best ${lib})
        endif()
      endif()
    endif()
  endforeach()
  set(${var} ${best} PARENT_SCOPE)
endfunction()

function(hlxk_link_resources target)
  set(names "")
  foreach(library ${ARGN})
    get_property(more TARGET ${library} PROPERTY HLXK_RESOURCES)
    list(APPEND names ${more})
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(HLXK_RESOURCE_INITS "")
  foreach(name ${names})
    string(APPEND HLXK_RESOURCE_INITS "  Q_INIT_RESOURCE(${name});\n")
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources_init.cpp)
  configure_file(${HLXK_FLOORS_CMAKE_DIR}/resources_init.cpp.in ${out} @ONLY)
  target_sources(${target} PRIVATE ${out})
endfunction()

# A module the program loads at run time from the sources of one folder
# (one whose name ends in _module, which no floor's library holds):
#
#   hlxk_add_loaded_module(<name> <folder> [LINKS libs...])
#
# makes the shared library <name>, written beside the program.  It links
# only LINKS: what it calls of the floors it finds in the program that
# loads it, whose symbols are therefore exported (ENABLE_EXPORTS on the
# program); a program that links the floors' libraries (a test) may link
# the module too.
function(hlxk_add_loaded_module name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINKS")
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  add_library(${name} SHARED ${found})
  target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)
endfunction()

# A program that carries copies of modules in its own file (resources under
# :/hlxk/modules/, platform/loaded_module.h), stripped of their debugging
# information, for the copies of it that stand alone:
#
#   hlxk_carry_modules(<program> <module>...)
function(hlxk_carry_modules program)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/carried_modules)
  set(qrc ${dir}/carried_modules.qrc)
  set(text "<RCC>\n  <qresource prefix=\"/hlxk/modules\">\n")
  set(files "")
  foreach(module ${ARGN})
    set(name ${CMAKE_SHARED_LIBRARY_PREFIX}${module}${CMAKE_SHARED_LIBRARY_SUFFIX})
    add_custom_command(OUTPUT ${dir}/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${CMAKE_OBJCOPY} --strip-debug $<TARGET_FILE:${module}> ${dir}/${name}
      DEPENDS ${module} VERBATIM)
    string(APPEND text "    <file>${name}</file>\n")
    list(APPEND files ${dir}/${name})
  endforeach()
  string(APPEND text "  </qresource>\n</RCC>\n")
  file(WRITE ${qrc}.in "${text}")
  configure_file(${qrc}.in ${qrc} COPYONLY)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${program}_carried_modules.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND Qt6::rcc --name hlxk_carried_modules --output ${out} ${qrc}
    DEPENDS ${qrc} ${files} VERBATIM)
  set_source_files_properties(${out} PROPERTIES SKIP_AUTOGEN ON)
  target_sources(${program} PRIVATE ${out})
endfunction()
