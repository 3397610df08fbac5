# add_subsystem(<folder>) makes src/<folder> one object library and adds what it holds to the QML module Tessaran.
#
#   *.h, *.cpp               compiled; the classes of each folder get one unit for their meta-objects and QML types
#   *.qml                    a type of the module, named after the file
#   templates/<path>.qml     a template, found by <path>
#   *.frag, *.vert           compiled to :/shaders/<file name>.qsb
#   resources.txt            lists files, from the project's root, that are compiled in as :/<path>

# Gives `target` one generated unit for each folder of `headers`, so that editing a header rebuilds little.
function(add_meta_units target headers)
    set(folders ${headers})
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)
    foreach(folder ${folders})
        set(own ${headers})
        list(FILTER own INCLUDE REGEX "^${folder}/[^/]*$")
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${folder})
        set(unit ${PROJECT_BINARY_DIR}/meta/${name}/Meta.cpp)
        add_custom_command(OUTPUT ${unit}
            COMMAND ${CMAKE_COMMAND} -DMOC=$<TARGET_FILE:Qt6::moc> -DROOT=${PROJECT_SOURCE_DIR} -DUNIT=${unit}
                -DQML_MACROS=${QML_MACROS} "-DHEADERS=${own}" -P ${PROJECT_SOURCE_DIR}/cmake/MetaUnit.cmake
            DEPENDS ${own} ${PROJECT_SOURCE_DIR}/src/engine/core/Fields.h ${PROJECT_SOURCE_DIR}/cmake/MetaUnit.cmake
            COMMENT "Describing the classes of ${name}" VERBATIM)
        target_sources(${target} PRIVATE ${unit})
    endforeach()
endfunction()

function(compile_in_listed_files target list)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
    file(STRINGS ${list} paths)
    foreach(path ${paths})
        string(APPEND entries "<file alias=\"${path}\">${PROJECT_SOURCE_DIR}/${path}</file>\n")
    endforeach()
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}_files.qrc)
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
    qt_add_resources(generated ${qrc})
    target_sources(${target} PRIVATE ${generated})
endfunction()

function(add_subsystem folder)
    set(root ${PROJECT_SOURCE_DIR}/src/${folder})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*)
    set_property(GLOBAL APPEND PROPERTY client_files ${files})

    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "/main[^/]*\\.cpp$")
    set(headers ${files})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    if(NOT sources AND NOT headers)
        return()
    endif()

    add_library(${folder} OBJECT ${sources})
    add_meta_units(${folder} "${headers}")
    if(EXISTS ${root}/resources.txt)
        compile_in_listed_files(${folder} ${root}/resources.txt)
    endif()
    target_link_libraries(${folder} PUBLIC client_settings)
    target_precompile_headers(${folder} REUSE_FROM client_headers)
    set_property(GLOBAL APPEND PROPERTY subsystems ${folder})
endfunction()

# Packs the QML and the shaders of every subsystem into screens.rcc, so that editing a screen links nothing, and
# compiles each QML file into compiled/, so that a new data folder does not have to.
function(add_screens_pack)
    get_property(files GLOBAL PROPERTY client_files)
    set(shader_includes ${files})
    list(FILTER shader_includes INCLUDE REGEX "\\.glsl$")
    set(module ${PROJECT_BINARY_DIR}/qml/Tessaran)
    set(qmldir "module Tessaran\ntypeinfo Tessaran.qmltypes\ndepends QtQuick\n")
    set(entries "<file alias=\"qml/Tessaran/qmldir\">${module}/qmldir</file>\n")
    set(inputs ${module}/qmldir)
    foreach(file ${files})
        get_filename_component(name ${file} NAME)
        if(file MATCHES "/templates/(.*\\.qml)$")
            set(alias templates/${CMAKE_MATCH_1})
        elseif(name MATCHES "^(.*)\\.qml$")
            set(alias qml/Tessaran/${name})
            set(type ${CMAKE_MATCH_1})
            file(READ ${file} start LIMIT 16)
            if(start MATCHES "^pragma Singleton")
                string(APPEND qmldir "singleton ")
            endif()
            string(APPEND qmldir "${type} 1.0 ${name}\n")
            file(MAKE_DIRECTORY ${module})
            file(CREATE_LINK ${file} ${module}/${name} SYMBOLIC COPY_ON_ERROR)
        elseif(name MATCHES "\\.(frag|vert)$")
            set(alias shaders/${name}.qsb)
            add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${alias}
                COMMAND Qt6::qsb --batchable --glsl "100 es,120,150" --hlsl 50 --msl 12
                    -o ${PROJECT_BINARY_DIR}/${alias} ${file}
                DEPENDS ${file} ${shader_includes} VERBATIM)
            set(file ${PROJECT_BINARY_DIR}/${alias})
        else()
            continue()
        endif()
        if(DEFINED seen_${alias})
            message(FATAL_ERROR "${file} has the same name as ${seen_${alias}}")
        endif()
        set(seen_${alias} ${file})
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
        list(APPEND inputs ${file})
        if(alias MATCHES "\\.qml$")
            # Named as the engine names what it compiles from that resource path; see Resources::LendCompiledScreens.
            string(SHA1 key ":/${alias}")
            set(unit ${TESSARAN_PACK}/compiled/${key}.qmlc)
            add_custom_command(OUTPUT ${unit}
                COMMAND Qt6::qmlcachegen --only-bytecode -o ${unit} ${file}
                DEPENDS ${file} Qt6::qmlcachegen COMMENT "Compiling ${alias}" VERBATIM)
            list(APPEND units ${unit})
        endif()
    endforeach()

    set(qrc ${PROJECT_BINARY_DIR}/screens.qrc)
    file(CONFIGURE OUTPUT ${module}/qmldir CONTENT "${qmldir}")
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${TESSARAN_PACK}/screens.rcc
        COMMAND Qt6::rcc --binary --no-compress -o ${TESSARAN_PACK}/screens.rcc ${qrc}
        DEPENDS ${qrc} ${inputs} COMMENT "Packing the screens")
    add_custom_target(screens DEPENDS ${TESSARAN_PACK}/screens.rcc ${units})
    add_dependencies(resources screens)
endfunction()

# Links `target` with the whole client.
function(link_client target)
    get_property(subsystems GLOBAL PROPERTY subsystems)
    target_link_libraries(${target} PRIVATE ${subsystems} client_headers)
    add_dependencies(${target} pack)
endfunction()
