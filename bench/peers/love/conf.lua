-- The peer benchmark's window: no vsync, so frames run as fast as they draw.
function love.conf(t)
    t.identity = "dressup-bench"
    t.window.title = "peer bench"
    t.window.width = 1920
    t.window.height = 1080
    t.window.vsync = 0
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
end
