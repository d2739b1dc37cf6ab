# Lays out the static site in SITE_DIR from scratch: the page, the program, the pictures and
# the icons, and a service worker that names every file with its SHA-256 and calls its cache
# after the whole set. Run with cmake -P; see CMakeLists.txt for the variables it takes.
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})

foreach(page IN ITEMS index.html morlune.css morlune.js manifest.webmanifest)
  file(COPY ${PAGE_DIR}/${page} DESTINATION ${SITE_DIR})
endforeach()
string(REGEX REPLACE "\\.js$" ".wasm" core_wasm ${CORE_JS})
file(COPY ${CORE_JS} ${core_wasm} DESTINATION ${SITE_DIR})
# The artwork keeps its folders: pictures/ and icon/.
foreach(file IN LISTS ARTWORK)
  get_filename_component(folder ${file} DIRECTORY)
  file(COPY ${ARTWORK_DIR}/${file} DESTINATION ${SITE_DIR}/${folder})
endforeach()

file(GLOB_RECURSE site_files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(SORT site_files)
set(manifest_lines "")
set(SITE_FILES "")
foreach(name IN LISTS site_files)
  file(SHA256 ${SITE_DIR}/${name} digest)
  string(APPEND manifest_lines "${name} ${digest}\n")
  string(APPEND SITE_FILES "  ['${name}', '${digest}'],\n")
endforeach()
string(SHA256 site_digest "${manifest_lines}")
string(SUBSTRING ${site_digest} 0 16 SITE_VERSION)
configure_file(${PAGE_DIR}/sw.js.in ${SITE_DIR}/sw.js @ONLY NEWLINE_STYLE UNIX)
