target_sources(${target} PRIVATE playthrough/prologue.cpp playthrough/warehouse.cpp)
