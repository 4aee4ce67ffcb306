#pragma once

// The kind of an item: eaten or drunk, scratched, or sold to the waste buyer.
enum class ObjectType { food = 0, lottery = 1, waste = 2 };
