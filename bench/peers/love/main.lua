-- The dress-up screen's draw list (written by `table_bench export DIR`) drawn by LOVE 11 at the window's
-- size, the canvas scale applied per draw, frame after frame; prints "peer LOVE median p99" in ms.
-- Run: love bench/peers/love DIR [FRAMES]
local dir, frames

local function readFile(path)
    local f = assert(io.open(path, "rb"))
    local data = f:read("*a")
    f:close()
    return data
end

function love.run()
    local args = love.arg.parseGameArguments(arg)
    dir, frames = args[1], tonumber(args[2] or "240")
    local lines = {}
    for line in io.lines(dir .. "/draws.txt") do lines[#lines + 1] = line end
    local w, h, cw, ch = lines[1]:match("(%d+) (%d+) (%d+) (%d+)")
    love.window.setMode(tonumber(w), tonumber(h), {vsync = 0})
    local sx, sy = tonumber(w) / tonumber(cw), tonumber(h) / tonumber(ch)
    local images, draws = {}, {}
    for i = 2, #lines do
        local file, x, y, dw, dh, angle, cx, cy, r, g, b, a = lines[i]:match(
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
        draws[#draws + 1] = d
    end
    local times = {}
    for f = 1, frames + 10 do
        love.event.pump()
        local start = love.timer.getTime()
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
        if f > 10 then times[#times + 1] = (love.timer.getTime() - start) * 1000 end
    end
    table.sort(times)
    local function q(p)
        local at = p * (#times - 1) + 1
        local lo = math.floor(at)
        local hi = math.min(#times, lo + 1)
        return times[lo] + (times[hi] - times[lo]) * (at - lo)
    end
    io.write(string.format("peer\tLOVE 11\t%.4f\t%.4f\n", q(0.5), q(0.99)))
    io.flush()
    return function() return 0 end
end
