target_sources(${target} PRIVATE playthrough/prologue.cpp playthrough/walker.cpp playthrough/warehouse.cpp)
