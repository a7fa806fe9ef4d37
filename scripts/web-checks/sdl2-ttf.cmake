# emscripten 3.1.6~dfsg-5
# Configure check results of sdl2-ttf built by scripts/install-web-deps (DRESSUP_WEB_RECORD_CHECKS=1).
