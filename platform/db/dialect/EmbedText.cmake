# Writes OUTPUT: a C++ definition of the constant NAME (namespace db::dialect) holding the text of INPUT.
file(READ ${INPUT} text)
set(body "// Generated from ${INPUT}; do not edit.\nnamespace db::dialect {\n")
string(APPEND body "extern const char* const ${NAME};\nconst char* const ${NAME} = R\"talvo_text(${text})talvo_text\";\n")
string(APPEND body "}  // namespace db::dialect\n")
file(WRITE ${OUTPUT}.tmp "${body}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
