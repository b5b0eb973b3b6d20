#pragma once
// The kit's readers of stored text (descriptions, RTF) decode single bytes
// of code page 1252 one at a time: this table gives each byte's character
// as DepuisAnsi decodes it (platform/Texte.h), built once.
#include <array>

const std::array<char16_t, 256>& Table1252();
