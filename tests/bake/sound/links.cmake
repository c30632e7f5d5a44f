add_dependencies(${target} bake_sounds)
target_compile_definitions(${target} PRIVATE BAKE_SOUNDS="$<TARGET_FILE:bake_sounds>")
