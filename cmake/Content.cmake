# Turns a folder's data/ and content/ into the files of an installation.

function(velmora_content name)
endfunction()
