# emscripten 3.1.6~dfsg-5
# Configure check results of sdl2-mixer built by scripts/install-web-deps (DRESSUP_WEB_RECORD_CHECKS=1).
