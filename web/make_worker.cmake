# Writes the offline worker sw.js from its template: the list of the site's
# files and a cache name from the version and a hash of those files.
#   cmake -DSITE=<site> -DTEMPLATE=<sw.js.in> -DVERSION=<x.y.z.w> -DFILES=<a;b;...> -P make_worker.cmake
set(hashes "")
set(quoted "\"./\"")
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND quoted ", \"${file}\"")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING ${build} 0 12 BUILD)
set(FILES ${quoted})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
