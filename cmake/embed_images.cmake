# Writes a C++ source holding image files as byte arrays, one ImageFileResource a file:
#   cmake -DOUTPUT=out.cpp -DNAME=kArray -DSIZES="48;64" -DFILES="a.png;b.png" -P embed_images.cmake
# The images go into the program itself, so that it needs no file beside it to show them.
set(body "// Written by cmake/embed_images.cmake; do not edit.\n\n#include \"framework/resource_module.h\"\n\nnamespace {\n\n")
set(entries "")
list(LENGTH FILES count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    list(GET FILES ${i} file)
    list(GET SIZES ${i} size)
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(([^,]+,){16})" "\\1\n" bytes "${bytes}")
    string(APPEND body "constexpr unsigned char kImage${size}[] = {\n${bytes}};\n\n")
    string(APPEND entries "    {${size}, {reinterpret_cast<const char*>(kImage${size}), sizeof kImage${size}}},\n")
endforeach()
string(APPEND body "} // namespace\n\nextern const ImageFileResource ${NAME}[] = {\n${entries}};\n")
string(APPEND body "extern const std::size_t ${NAME}Count = std::size(${NAME});\n")
file(WRITE ${OUTPUT} "${body}")
