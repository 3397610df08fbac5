# The resource pack: the folder of pictures, sounds, fonts and texts that the client finds by path.
# Generators add themselves to the target `resources`; files under data/pack are copied over their output.

set(TESSARAN_PACK ${PROJECT_BINARY_DIR}/resources)
add_custom_target(resources)

set(fonts
    ${PROJECT_SOURCE_DIR}/node_modules/@fontsource/cinzel/files/cinzel-latin-700-normal.woff
    ${PROJECT_SOURCE_DIR}/node_modules/@fontsource/cinzel/files/cinzel-latin-400-normal.woff
    /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf
    /usr/share/fonts/truetype/open-sans/OpenSans-Italic.ttf
    /usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf)
file(COPY ${fonts} DESTINATION ${TESSARAN_PACK}/Fonts)

add_custom_target(pack ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data/pack ${TESSARAN_PACK}
    COMMENT "Completing the resource pack")
add_dependencies(pack resources)
