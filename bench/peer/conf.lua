-- The peer benchmark's window: the same size as ours, vsync off, and only the modules the scene uses
-- (our side opens no sound device and no controllers either).
function love.conf(t)
    t.identity = "hayloft-bench-peer"
    t.window.title = "peer"
    t.window.width = 1024
    t.window.height = 768
    t.window.vsync = 0
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
    t.modules.video = false
    t.modules.touch = false
end
