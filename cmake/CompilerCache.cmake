# Compiles through ccache when it is installed. Paths are taken relative to
# the checkout and the working directory is left out of the key, so a fresh
# clone in another folder reuses what an earlier build on this machine
# compiled. The sloppiness lets precompiled headers be cached too.
find_program(BARLO_CCACHE ccache)
if(BARLO_CCACHE)
  set(launcher ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=true
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_MAXSIZE=20G
    ${BARLO_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} CACHE STRING "Compiler launcher")
endif()

# Source paths that end up in the code (__FILE__ in test assertions, the
# places tasks were posted from) are written relative to the checkout, so
# that what is compiled does not depend on the folder it is compiled in.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
