# Cross build for 32-bit Windows with mingw-w64 (posix thread model: the
# win32 model has no std::thread or std::mutex), linked statically so that the
# executables import only system DLLs. They are made for 32-bit Windows; on
# the Linux machines that build them they run under Wine, whose i386
# processes run through qemu-user there (tools/wine-setup.sh,
# tools/wine-session.sh).
#
# The static wxMSW comes from tools/build-wxmsw.sh; pass its prefix (the last
# line it prints) as -DWXMSW_PREFIX=... or in the environment variable
# WXMSW_PREFIX.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

# try_compile projects read this file again; hand the prefix on to them.
if(NOT DEFINED WXMSW_PREFIX AND DEFINED ENV{WXMSW_PREFIX})
    set(WXMSW_PREFIX "$ENV{WXMSW_PREFIX}")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WXMSW_PREFIX)

# With the wxMSW prefix as a root, find_package(wxWidgets) finds its
# wx-config in <prefix>/bin and never the host's wxGTK one.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET} ${WXMSW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The executables carry the toolkit and the runtimes linked in statically:
# with every function and datum in a section of its own, the linker drops
# whatever nothing calls. Release builds are built for size: the installer
# is downloaded, and it runs for seconds. (Forced, so that build folders
# configured with the compiler's -O3 get it too.)
set(CMAKE_C_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG" CACHE STRING "Release: built for size" FORCE)
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG" CACHE STRING "Release: built for size" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static -static-libgcc -static-libstdc++ -Wl,--gc-sections")

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
