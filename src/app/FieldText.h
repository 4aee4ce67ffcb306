#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Behaviour;
}

// The driver's text form of a behaviour field: ints as they are, floats in
// their shortest round-trip form, bools true/false, texts quoted (Quote),
// vectors and colours "x,y,z", a reference the path of its object or "none",
// lists comma-separated in brackets, a binding "target:op(args)", a text
// asset its quoted name. Nullopt when the behaviour has no such field.
std::optional<std::string> FieldText(eng::Behaviour& behaviour, std::string_view field);

// Shortest text that reads back as the same float: 0.1f -> "0.1", 2.f -> "2".
std::string FloatText(float value);
