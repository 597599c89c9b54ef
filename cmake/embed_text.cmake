# cmake -DIN=file -DOUT=file.cpp -DNAME=kName -P embed_text.cmake: writes
# the text of IN as the C++ constant NAME.
file(READ ${IN} content)
file(WRITE ${OUT} "// Generated from ${IN}.\nextern const char ${NAME}[];\nconst char ${NAME}[] = R\"EMBEDDED(${content})EMBEDDED\";\n")
