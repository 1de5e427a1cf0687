# Compiles everything under assets/ into the programs. The assembler reads the files, so no converter is needed;
# src/platform/assets.cpp walks the result: for each file its path, a zero byte, a 32-bit size and its bytes.

file(GLOB_RECURSE asset_paths CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
list(TRANSFORM asset_paths PREPEND ${PROJECT_SOURCE_DIR}/assets/ OUTPUT_VARIABLE asset_files)

set(archive "")
foreach(path file IN ZIP_LISTS asset_paths asset_files)
    string(APPEND archive ".asciz \"${path}\"\n.long 2f - 1f\n1: .incbin \"${file}\"\n2:\n")
endforeach()

set(archive_source ${PROJECT_BINARY_DIR}/asset_archive.cpp)
file(CONFIGURE OUTPUT ${archive_source} CONTENT [[
asm(R"(.pushsection .rodata
.global kAssetArchive
kAssetArchive:
@archive@.byte 0
.popsection)");
]] @ONLY)
set_source_files_properties(${archive_source} PROPERTIES OBJECT_DEPENDS "${asset_files}"
                            COMPILE_OPTIONS -Wno-overlength-strings)

add_library(quorvale_assets STATIC ${archive_source})
# A compiler cache would not notice that an included file changed.
set_target_properties(quorvale_assets PROPERTIES CXX_COMPILER_LAUNCHER "")
