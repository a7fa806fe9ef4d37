-- Draw lists written by table_bench drawn by LOVE 11 at the window's size, the canvas scale applied per
-- draw, each frame waited for to its end (one pixel read back).
--   love bench/peers/love DIR [FRAMES]     the dress-up screen's list (`table_bench export DIR`) frame after
--                                          frame; prints "peer LOVE median p99" in ms
--   love bench/peers/love --busy W H Y     the busy session's frames in turns, a W x H window at (0, Y);
--                                          driven by `table_bench busy-peers` through standard input and
--                                          output ("play FILE" -> "done" and each frame's ms)
local ffi = require("ffi")

-- LOVE has no call that reads the window back within the frame; GL's own does, as the other programs do.
ffi.cdef [[void glReadPixels(int x, int y, int width, int height, unsigned int format, unsigned int type, void *data);]]
local gl = ffi.load("libGL.so.1")
local pixel = ffi.new("uint8_t[4]")
local GL_RGBA, GL_UNSIGNED_BYTE = 0x1908, 0x1401

local function readFile(path)
    local f = assert(io.open(path, "rb"))
    local data = f:read("*a")
    f:close()
    return data
end

local function readDraw(line, sx, sy, dir, images)
    local file, x, y, dw, dh, angle, cx, cy, r, g, b, a = line:match(
        "(%S+) (%S+) (%S+) (%S+) (%S+) (%S+) (%S+) (%S+) (%S+) (%S+) (%S+) (%S+)")
    local d = {x = tonumber(x) * sx, y = tonumber(y) * sy, w = tonumber(dw) * sx, h = tonumber(dh) * sy,
               angle = math.rad(tonumber(angle)), cx = tonumber(cx) * sx, cy = tonumber(cy) * sy,
               r = tonumber(r) / 255, g = tonumber(g) / 255, b = tonumber(b) / 255, a = tonumber(a) / 255}
    if file ~= "-" then
        if not images[file] then
            local bytes = love.filesystem.newFileData(readFile(dir .. "/" .. file), file)
            images[file] = love.graphics.newImage(love.image.newImageData(bytes))
            images[file]:setFilter("linear", "linear")
        end
        d.image = images[file]
    end
    return d
end

local function drawFrame(draws)
    love.graphics.clear(0, 0, 0, 1)
    for _, d in ipairs(draws) do
        love.graphics.setColor(d.r, d.g, d.b, d.a)
        if d.image then
            local iw, ih = d.image:getDimensions()
            local kx, ky = d.w / iw, d.h / ih
            love.graphics.draw(d.image, d.x + d.cx, d.y + d.cy, d.angle, kx, ky, d.cx / kx, d.cy / ky)
        else
            love.graphics.rectangle("fill", d.x, d.y, d.w, d.h)
        end
    end
    love.graphics.present()
    gl.glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel)
end

local function idle(dir, frames)
    local lines = {}
    for line in io.lines(dir .. "/draws.txt") do lines[#lines + 1] = line end
    local w, h, cw, ch = lines[1]:match("(%d+) (%d+) (%d+) (%d+)")
    love.window.setMode(tonumber(w), tonumber(h), {vsync = 0})
    local sx, sy = tonumber(w) / tonumber(cw), tonumber(h) / tonumber(ch)
    local images, draws = {}, {}
    for i = 2, #lines do draws[#draws + 1] = readDraw(lines[i], sx, sy, dir, images) end
    local times = {}
    for f = 1, frames + 10 do
        love.event.pump()
        local start = love.timer.getTime()
        drawFrame(draws)
        if f > 10 then times[#times + 1] = (love.timer.getTime() - start) * 1000 end
    end
    table.sort(times)
    local function q(p)
        local at = p * (#times - 1) + 1
        local lo = math.floor(at)
        local hi = math.min(#times, lo + 1)
        return times[lo] + (times[hi] - times[lo]) * (at - lo)
    end
    io.write(string.format("peer\tLÖVE 11\t%.4f\t%.4f\n", q(0.5), q(0.99)))
    io.flush()
end

local function busy(w, h, y)
    love.window.setMode(w, h, {vsync = 0, x = 0, y = y})
    local images = {}
    io.write("ready\tLÖVE 11\n")
    io.flush()
    for line in io.stdin:lines() do
        local file = line:match("^play (.+)$")
        if not file then break end
        local dir = file:match("^(.*)/[^/]*$") or "."
        local lines = io.lines(file)
        local cw, ch = lines():match("%d+ %d+ (%d+) (%d+) %d+")
        local sx, sy = w / tonumber(cw), h / tonumber(ch)
        local frames = {}
        for l in lines do
            if l:match("^frame ") then
                frames[#frames + 1] = {}
            else
                local draws = frames[#frames]
                draws[#draws + 1] = readDraw(l, sx, sy, dir, images)
            end
        end
        local reply = {"done"}
        for _, draws in ipairs(frames) do
            love.event.pump()
            local start = love.timer.getTime()
            drawFrame(draws)
            reply[#reply + 1] = string.format("%.4f", (love.timer.getTime() - start) * 1000)
        end
        io.write(table.concat(reply, "\t"), "\n")
        io.flush()
    end
end

function love.run()
    local args = love.arg.parseGameArguments(arg)
    if args[1] == "--busy" then
        busy(tonumber(args[2]), tonumber(args[3]), tonumber(args[4]))
    else
        idle(args[1], tonumber(args[2] or "240"))
    end
    return function() return 0 end
end
