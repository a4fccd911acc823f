# What any code needs to compile against the engine and the toolkit, without linking them.
add_library(tovrelin_headers INTERFACE)
target_include_directories(tovrelin_headers INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tovrelin_headers INTERFACE glm::glm nlohmann_json::nlohmann_json fmt::fmt)

# The library of the current folder under src/. USES names the folders that it may include from.
function(tovrelin_add_library name)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(TRANSFORM ARG_USES PREPEND tovrelin_)
    add_library(tovrelin_${name} STATIC ${sources})
    target_link_libraries(tovrelin_${name} PUBLIC tovrelin_headers ${ARG_USES} PRIVATE ${ARG_PRIVATE})
endfunction()

# Makes an executable a host of code modules. It takes the named libraries whole and exports them, so a
# module finds every function, also those the host never calls, and shares the host's one copy of each static.
function(tovrelin_host_modules target)
    foreach(name IN LISTS ARGN)
        target_link_libraries(${target} PRIVATE $<TARGET_OBJECTS:tovrelin_${name}> tovrelin_${name})
    endforeach()
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
endfunction()

# A code module. It links none of our libraries: the host supplies them when it loads the module.
function(tovrelin_add_module target)
    add_library(${target} MODULE ${ARGN})
    target_link_libraries(${target} PRIVATE tovrelin_headers)
    set_target_properties(${target} PROPERTIES PREFIX "")
endfunction()
