# The part of the installation that depends on where the program folder ends up, run by
# `cmake --install` and by cpack. The caller sets PRAVONE_SOURCE_DIR, PRAVONE_BINARY_DIR and
# PRAVONE_CONFIGURED_PREFIX (the prefix given when the build was configured).
cmake_policy(VERSION 3.25)

# The folder as its user will see it. DESTDIR only stages it somewhere else.
get_filename_component(destination "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(staged "$ENV{DESTDIR}${destination}")
set(folder "${destination}")
# cpack installs into a staging folder of its own: the archive's launcher points where the build
# was configured to install, the folder the archive is meant to be unpacked into.
if(destination MATCHES "/_CPack_Packages/")
    set(folder "${PRAVONE_CONFIGURED_PREFIX}")
endif()
if(folder MATCHES "[\n\r]")
    message(FATAL_ERROR "A launcher cannot name a folder whose name holds a line break: ${folder}")
endif()

# Sample jobs: a job that is there already, under any case of its name (the program lists jobs
# without regard to case), is the user's own and is never replaced.
file(GLOB present RELATIVE "${staged}" "${staged}/*")
list(TRANSFORM present TOUPPER)
file(GLOB samples "${PRAVONE_SOURCE_DIR}/samples/*.TRV")
foreach(sample IN LISTS samples)
    get_filename_component(name "${sample}" NAME)
    string(TOUPPER "${name}" upper)
    if(upper IN_LIST present)
        message(STATUS "Not installed: ${name}, the folder has a job of that name already")
    else()
        file(INSTALL "${sample}" DESTINATION "${destination}")
    endif()
endforeach()

# The launcher. Exec is quoted when the path holds a character the desktop's command line
# would read otherwise; then both values get the escapes of a desktop entry's strings.
set(exec "${folder}/pravone")
if(exec MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    string(REPLACE "`" "\\`" exec "${exec}")
    string(REPLACE "$" "\\$" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" PRAVONE_DESKTOP_EXEC "${exec}")
string(REPLACE "\\" "\\\\" PRAVONE_DESKTOP_PATH "${folder}")
string(REPLACE "\t" "\\t" PRAVONE_DESKTOP_EXEC "${PRAVONE_DESKTOP_EXEC}")
string(REPLACE "\t" "\\t" PRAVONE_DESKTOP_PATH "${PRAVONE_DESKTOP_PATH}")
configure_file("${PRAVONE_SOURCE_DIR}/packaging/pravone.desktop.in"
               "${PRAVONE_BINARY_DIR}/launcher/pravone.desktop" @ONLY)
file(INSTALL "${PRAVONE_BINARY_DIR}/launcher/pravone.desktop" DESTINATION "${destination}")
