target_link_libraries(${target} PRIVATE picture_bakery)
