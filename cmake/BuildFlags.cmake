# The flags a distribution's build adds: Debian's hardening, and paths that do not depend on
# where the tree was built. Both are off for developers (the sanitizer and debug builds want
# neither); the program and release presets turn them on.

option(FEUILLE_DPKG_BUILDFLAGS
  "Build with Debian's build flags (dpkg-buildflags, every hardening feature) when it is there" OFF)
option(FEUILLE_MAP_PATHS
  "Write source and build paths into the binaries relative to the source tree" OFF)

block(PROPAGATE CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS)
if(FEUILLE_DPKG_BUILDFLAGS)
  find_program(FEUILLE_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
  if(FEUILLE_DPKG_BUILDFLAGS_PROGRAM)
    # Every hardening feature (immediate binding is not among Debian's defaults), unless the
    # caller chose its own.
    if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
      set(maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
    else()
      set(maint_options "hardening=+all")
    endif()
    set(dpkg_flags "")
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      # From the source tree, so that the -ffile-prefix-map it gives maps the sources.
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${maint_options}
          ${FEUILLE_DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    set(compile_flags "${flags_CPPFLAGS} ${flags_CXXFLAGS}")
    # Newer dpkg-buildflags add stack clash and control-flow protection as well; Debian 12's does
    # not, so they are added here when the compiler has them.
    include(CheckCXXCompilerFlag)
    foreach(flag -fstack-clash-protection -fcf-protection)
      string(MAKE_C_IDENTIFIER "FEUILLE_HAS${flag}" has_flag)
      if(NOT compile_flags MATCHES "(^| )${flag}(=| |$)")
        check_cxx_compiler_flag(${flag} ${has_flag})
        if(${has_flag})
          string(APPEND compile_flags " ${flag}")
        endif()
      endif()
    endforeach()
    string(APPEND CMAKE_CXX_FLAGS " ${compile_flags}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${flags_LDFLAGS}")
    message(STATUS "dpkg-buildflags (${maint_options}): ${compile_flags} ${flags_LDFLAGS}")
  else()
    message(STATUS "dpkg-buildflags not found: building without Debian's build flags")
  endif()
endif()
endblock()

if(FEUILLE_MAP_PATHS)
  # Debug information, __FILE__ and the file names of Check's messages say ./core/sheet.cpp, not
  # the absolute path, whichever directory the tree was unpacked in.
  # dpkg-buildflags, run from the source tree, may have mapped it already.
  string(FIND " ${CMAKE_CXX_FLAGS} " " -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. " source_mapped)
  if(source_mapped EQUAL -1)
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
  endif()
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" NORMALIZE binary_in_source)
  if(NOT binary_in_source)
    add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
  endif()
endif()
