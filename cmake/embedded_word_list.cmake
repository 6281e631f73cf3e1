# SPDX-License-Identifier: MIT
# A word list carried in the program: packed at build time by the dictionary
# builder the program carries (vorlandix-pack-dictionary), then pulled into
# the program's read-only data by SOURCE, which .incbin's the file named by
# the macro DEFINE. Makes the static library TARGET.
#
#   vorlandix_embed_word_list(TARGET LIST PACKED SOURCE DEFINE COMMENT)
function(vorlandix_embed_word_list target list packed source define comment)
  add_custom_command(
    OUTPUT ${packed}
    COMMAND vorlandix-pack-dictionary ${list} ${packed}
    DEPENDS vorlandix-pack-dictionary ${list}
    COMMENT "${comment}"
    VERBATIM)
  add_custom_target(${target}_packed DEPENDS ${packed})

  add_library(${target} STATIC ${source})
  target_link_libraries(${target} PUBLIC vorlandix_core)
  target_compile_definitions(${target} PRIVATE ${define}="${packed}")
  # The assembler reads the packed file: the object follows it.
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${packed})
  add_dependencies(${target} ${target}_packed)
endfunction()
