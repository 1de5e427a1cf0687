# Compiles the files under assets/ into the programs. The assembler reads the files, so no converter is needed;
# src/platform/assets.cpp walks the result: for each file its path, a zero byte, a 32-bit size and its bytes.

# quorvale_assets(<library> <symbol> <path>...): an archive of those files, by their paths under assets/.
function(quorvale_assets library symbol)
    set(archive "")
    foreach(path IN LISTS ARGN)
        set(file ${PROJECT_SOURCE_DIR}/assets/${path})
        list(APPEND files ${file})
        string(APPEND archive ".asciz \"${path}\"\n.long 2f - 1f\n1: .incbin \"${file}\"\n2:\n")
    endforeach()

    set(source ${PROJECT_BINARY_DIR}/${library}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT [[
asm(R"(.pushsection .rodata
.global @symbol@
@symbol@:
@archive@.byte 0
.popsection)");
]] @ONLY)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${files}" COMPILE_OPTIONS -Wno-overlength-strings)

    add_library(${library} STATIC ${source})
    # A compiler cache would not notice that an included file changed.
    set_target_properties(${library} PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()

file(GLOB_RECURSE asset_paths CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
# The world's rules and the server's own pages are for the server alone; src/server/own_assets.h reads them.
set(server_asset_paths ${asset_paths})
list(FILTER server_asset_paths INCLUDE REGEX "^(world\\.json|web/)")
list(REMOVE_ITEM asset_paths ${server_asset_paths})

quorvale_assets(quorvale_assets kAssetArchive ${asset_paths})
quorvale_assets(quorvale_server_assets kServerAssetArchive ${server_asset_paths})
