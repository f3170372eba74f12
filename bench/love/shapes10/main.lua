-- The "shapes10" scene on LOVE: circles as 10-segment sectors over the whole turn.
require('shapes')('shapes10', 10)
