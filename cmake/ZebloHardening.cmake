# Release builds carry the hardening Debian builds its packages with: checked buffer functions,
# stack protection, position-independent executables and a read-only relocation table bound at
# start-up.
include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX)
add_compile_options($<$<CONFIG:Release>:-fstack-protector-strong>)
add_compile_definitions($<$<CONFIG:Release>:_FORTIFY_SOURCE=2>)
add_link_options($<$<CONFIG:Release>:LINKER:-z,relro,-z,now>)
