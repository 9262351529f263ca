# The functions that declare the project's libraries.
#
# A library is made of every source file under its folder. Its headers are public, installed and
# included by their name alone, except those in a folder named `detail`, which are included as
# "detail/Name.h". Its export macro is NAME_EXPORT, from the generated header "Name_export.h", which
# also gives NAME_TEMPLATE_EXPORT for the class templates that its users instantiate themselves, and
# NAME_EXTERN_TEMPLATE for the instantiations that the library holds for them.

include(GenerateExportHeader)

set(ZEL_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/zel")

# Makes the public headers under `folder` available to the users of `target`, built or installed.
function(zel_publish_headers target scope folder)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${folder}/*.h")
    list(FILTER headers EXCLUDE REGEX "/detail/")
    list(TRANSFORM headers REPLACE "/[^/]*$" "" OUTPUT_VARIABLE header_folders)
    list(PREPEND header_folders "${folder}")
    list(REMOVE_DUPLICATES header_folders)
    list(TRANSFORM header_folders REPLACE "(.+)" "$<BUILD_INTERFACE:\\1>")
    target_include_directories(${target} ${scope} ${header_folders})
    install(FILES ${headers} DESTINATION "${ZEL_INSTALL_INCLUDEDIR}")
endfunction()

# Puts `target` into the installed package as Zel::<target>.
function(zel_package_target target)
    add_library(Zel::${target} ALIAS ${target})
    target_compile_features(${target} INTERFACE cxx_std_20)
    install(TARGETS ${target} EXPORT ZelTargets INCLUDES DESTINATION "${ZEL_INSTALL_INCLUDEDIR}")
endfunction()

# Gives `target` the file name NAME.nmx, by which the host loads it.
function(zel_name_as_module target)
    set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".nmx")
endfunction()

# zel_add_library(<name> [MODULE] [FOLDER <folder>] [LINK <library>...])
# A shared library with hidden visibility, made of FOLDER (by default the current one).
function(zel_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "MODULE" "FOLDER" "LINK")
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER}" ABSOLUTE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    add_library(${name} SHARED ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    zel_publish_headers(${name} PUBLIC "${folder}")

    set(export_header "${PROJECT_BINARY_DIR}/exports/${name}_export.h")
    string(TOUPPER "${name}" macro)
    string(CONFIGURE [=[
/* A DLL exports no inline member of an instantiation: on Windows the users of a class template
   instantiate their own, and match its types by name. @macro@_EXTERN_TEMPLATE(Class<Argument>);
   declares an instantiation that the library holds, which elsewhere its users take from it. */
#ifdef _WIN32
#  define @macro@_TEMPLATE_EXPORT
#  define @macro@_EXTERN_TEMPLATE(...)
#else
#  define @macro@_TEMPLATE_EXPORT @macro@_EXPORT
#  define @macro@_EXTERN_TEMPLATE(...) extern template class @macro@_EXPORT __VA_ARGS__
#endif
]=] template_export @ONLY)
    generate_export_header(${name} EXPORT_FILE_NAME "${export_header}" CUSTOM_CONTENT_FROM_VARIABLE template_export)
    target_include_directories(${name} PUBLIC "$<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/exports>")
    install(FILES "${export_header}" DESTINATION "${ZEL_INSTALL_INCLUDEDIR}")

    if(arg_MODULE)
        zel_name_as_module(${name})
    endif()
    zel_package_target(${name})
endfunction()

# A stand-in library, which becomes a member of Zel::Platform. Arguments as for zel_add_library.
function(zel_add_platform_library name)
    zel_add_library(${name} ${ARGN})
    target_link_libraries(Platform INTERFACE ${name})
endfunction()

# One of the system's deliverables. It sees the shared interfaces and the family headers, and answers
# the host's version query. Arguments as for zel_add_library.
function(zel_add_deliverable name)
    zel_add_library(${name} ${ARGN})
    target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/ApiVersion.cpp")
    target_link_libraries(${name} PUBLIC Interfaces ZELTNmxRoot)
endfunction()

# zel_export_only(<module> [<function>...])
# Has a module export its two entry functions, the given C functions and nothing else: neither the
# shared interfaces nor the templates that it instantiates. It does so by a version script, which the
# PE linker lets hide nothing that an export macro marks: a DLL exports what its export macros mark and
# nothing more, so on Windows the module's own sources must mark no more than these functions.
function(zel_export_only module)
    string(JOIN "; " functions kvrxEntryPoint kvrxGetApiVersion ${ARGN})
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${module}.map")
    file(GENERATE OUTPUT "${script}" CONTENT "{ global: ${functions}; local: *; };\n")
    target_link_options(${module} PRIVATE "LINKER:--version-script=${script}")
    set_property(TARGET ${module} APPEND PROPERTY LINK_DEPENDS "${script}")
endfunction()
