# vexlings_layer(<name> FOLDERS <folder under src>... [USES <target>...])
#
# A library of the sources in those folders. Its include path holds links to these folders alone, so a layer can include
# only itself and what it uses. A folder that an earlier layer has claimed stays with that one.
function(vexlings_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    get_property(claimed GLOBAL PROPERTY VEXLINGS_CLAIMED_SOURCES)

    foreach(folder IN LISTS LAYER_FOLDERS)
        get_filename_component(link_parent ${include_root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${link_parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(REMOVE_ITEM sources ${claimed} ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
    set_property(GLOBAL APPEND PROPERTY VEXLINGS_CLAIMED_SOURCES ${sources})

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${LAYER_USES})
endfunction()
