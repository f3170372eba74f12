# The bunnymark C++ twin (included from bench/CMakeLists.txt).
add_executable(bunnymark_twin ${CMAKE_CURRENT_LIST_DIR}/bunnymark_twin.cpp)
target_include_directories(bunnymark_twin PRIVATE ${PROJECT_SOURCE_DIR}/engine/src)
target_link_libraries(bunnymark_twin PRIVATE zandor_engine)
