# Warnings are on everywhere and the tree builds clean; CI builds with -Werror.
option(BARLO_WERROR "Treat warnings as errors" OFF)

function(barlo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wno-sign-conversion -Wno-missing-field-initializers -Wnon-virtual-dtor -Woverloaded-virtual)
  if(BARLO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
