# Every source file below `folder`, but for a program's Main.cpp. A new file needs no entry anywhere.
function(dayloom_sources result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER files EXCLUDE REGEX "/Main\\.cpp$")
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# dayloom_layer(<name> <folder> [QT] USES <libraries>...): one layer as the static library dayloom_<name>.
function(dayloom_layer name folder)
    cmake_parse_arguments(layer "QT" "" "USES" ${ARGN})
    dayloom_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    add_library(dayloom_${name} STATIC ${sources})
    target_link_libraries(dayloom_${name} PUBLIC ${layer_USES})
    set_target_properties(dayloom_${name} PROPERTIES AUTOMOC ${layer_QT} LINKER_LANGUAGE CXX)
    # AUTOMOC watches only the files that it has seen before, and would overlook a new header.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/dayloom_${name}_autogen/timestamp)
endfunction()
