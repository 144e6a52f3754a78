# morvelin_add_qrc(<target> <qrc file>)
# Compiles the files a .qrc names into <target>, under the .qrc's prefix. The .qrc is the
# list: a file in its folder that it does not name is not built in. CMake reads the list when
# it configures and configures again when the .qrc changes.
function(morvelin_add_qrc target qrc)
  get_filename_component(qrc "${qrc}" ABSOLUTE)
  get_filename_component(base "${qrc}" DIRECTORY)
  get_filename_component(name "${qrc}" NAME_WE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${qrc}")
  file(READ "${qrc}" text)
  string(REGEX MATCH "<qresource prefix=\"([^\"]*)\">" _ "${text}")
  set(prefix "${CMAKE_MATCH_1}")
  string(REGEX MATCHALL "<file>[^<]+</file>" entries "${text}")
  list(TRANSFORM entries REPLACE "<file>([^<]+)</file>" "${base}/\\1")
  if(NOT prefix OR NOT entries)
    message(FATAL_ERROR "${qrc}: no prefix or no files")
  endif()
  qt_add_resources(${target} "${name}" PREFIX "${prefix}" BASE "${base}" FILES ${entries})
endfunction()
