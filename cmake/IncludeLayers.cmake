# The source folders from the bottom of the house to the top, one layer a line.
# A source may include headers of its own folder and of folders on a lower
# line; never of a higher line, nor of another folder on its own line. So
# includes point one way and no circle can form between folders. A new source
# folder gets a place here.
set(KX7Q_LAYERS
  "core cmdline"
  "i18n channels"
  "settings print"
  "compare csv"
  "link"
  "program"
  "widgets/qt"
  "core/qt i18n/qt channels/qt settings/qt link/qt print/qt compare/qt csv/qt"
  "ui/qt"
  "app tools/cli tools/sim tools/shots")

# Sets out to the faults under root, one a line: an include that points up or
# sideways, and a source in a folder that has no layer. The sources are those
# of every top folder with a CMakeLists.txt, tests excepted.
function(kx7q_include_layer_faults root out)
  set(_layer 0)
  foreach(_line IN LISTS KX7Q_LAYERS)
    string(REPLACE " " ";" _folders "${_line}")
    foreach(_folder IN LISTS _folders)
      set(_layer_of_${_folder} ${_layer})
    endforeach()
    math(EXPR _layer "${_layer} + 1")
  endforeach()

  set(_sources)
  file(GLOB _tops LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
  foreach(_top IN LISTS _tops)
    if(_top STREQUAL "tests" OR NOT EXISTS ${root}/${_top}/CMakeLists.txt)
      continue()
    endif()
    file(GLOB_RECURSE _found RELATIVE ${root} ${root}/${_top}/*.cpp ${root}/${_top}/*.h)
    list(APPEND _sources ${_found})
  endforeach()
  list(SORT _sources)

  set(_faults)
  foreach(_source IN LISTS _sources)
    get_filename_component(_folder ${_source} DIRECTORY)
    if(NOT DEFINED _layer_of_${_folder})
      list(APPEND _faults "${_source}: the folder ${_folder} has no layer (cmake/IncludeLayers.cmake)")
      continue()
    endif()
    file(STRINGS ${root}/${_source} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
    foreach(_include IN LISTS _includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" _header "${_include}")
      get_filename_component(_to ${_header} DIRECTORY)
      if(_to STREQUAL _folder)
        continue()
      endif()
      if(NOT DEFINED _layer_of_${_to})
        if(EXISTS ${root}/${_header})
          list(APPEND _faults "${_source} includes \"${_header}\": the folder ${_to} has no layer (cmake/IncludeLayers.cmake)")
        endif()
        continue()
      endif()
      if(NOT ${_layer_of_${_to}} LESS ${_layer_of_${_folder}})
        list(APPEND _faults "${_source} includes \"${_header}\": ${_to} is not below ${_folder}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${_faults}" PARENT_SCOPE)
endfunction()

# Stops with every fault under root named.
function(kx7q_check_include_layers root)
  kx7q_include_layer_faults(${root} _faults)
  if(_faults)
    list(JOIN _faults "\n" _text)
    message("${_text}")
    message(FATAL_ERROR "Includes must point down the layers of cmake/IncludeLayers.cmake; see above.")
  endif()
endfunction()

# cmake -DKX7Q_ROOT=folder -P IncludeLayers.cmake checks the tree there.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  kx7q_check_include_layers(${KX7Q_ROOT})
endif()
