# The window and start-up benchmarks, included from bench/CMakeLists.txt. See bench/README.md,
# sections "Window" and "Start-up".
find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(bench_window bench_window.cpp)
target_link_libraries(bench_window PRIVATE
    peerwise_testsupport peerwise_warnings benchmark::benchmark Qt6::Test)

# The bare Qt programs that bench/startup.sh measures Peerwise against.
add_subdirectory(baseline)

# Starts a program on an X display and reports when its window is first drawn and its peak
# memory then (bench/startup.sh). Plain xcb, no Qt.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(startup_watch startup_watch.cpp)
target_link_libraries(startup_watch PRIVATE PkgConfig::XCB peerwise_warnings)

# Resident memory over 10,000 cycles of Check/Reset and About/Continue (bench/README.md).
add_executable(bench_cycles bench_cycles.cpp)
target_link_libraries(bench_cycles PRIVATE peerwise_testsupport peerwise_warnings Qt6::Test)

# A large paste into the real main window: paste, Check, the events after, Exit and memory.
add_executable(bench_paste bench_paste.cpp)
target_link_libraries(bench_paste PRIVATE peerwise_testsupport peerwise_warnings Qt6::Test)
