# emscripten 3.1.6~dfsg-5
# Configure check results of freetype built by scripts/install-web-deps (DRESSUP_WEB_RECORD_CHECKS=1).
set(HAVE_FCNTL_H "1" CACHE INTERNAL "")
set(HAVE_UNISTD_H "1" CACHE INTERNAL "")
