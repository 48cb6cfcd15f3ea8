# The optimised builds (the package, `make test`, `make bench`) are hardened as
# Debian builds its own packages: fortified libc calls, a stack protector, full
# RELRO with immediate binding, and a position-independent executable. Debug
# builds (`make asan`, `make fuzz`) are left alone: fortify needs optimisation,
# and the sanitizers and libFuzzer bring their own checks. ELF only: the
# Windows cross build has no RELRO and would need libssp for the rest.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)

  set(tarvolin_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  add_compile_options(
    "$<${tarvolin_optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong>")
  add_link_options("$<${tarvolin_optimised}:LINKER:-z,relro;LINKER:-z,now>")
endif()
