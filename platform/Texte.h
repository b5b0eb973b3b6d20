#pragma once
// The program's text type and its conversions at the boundaries.
// Texts are UTF-16 (`Chaine`), as the program's data and its orderings, hashes
// and ciphers count in 16-bit code units. UTF-8 exists only where text leaves
// or enters the program (streams, files, XML, HTTP, the command line, what()).
// `AnsiString` holds single-byte text in code page 1252.
#include <cstdint>
#include <string>
#include <string_view>

using Chaine = std::u16string;
using ChaineVue = std::u16string_view;
using AnsiString = std::string;
using Char = char16_t;

// UTF-16 -> UTF-8. Unpaired surrogates become U+FFFD.
std::string VersUtf8(ChaineVue AChaine);
// The same bytes written at ADestination, which holds at least three bytes
// per unit of AChaine; answers the end of what was written. For a caller
// converting piece after piece through one buffer of its own; a piece must
// not end between the two halves of a surrogate pair.
char* EcrireUtf8(ChaineVue AChaine, char* ADestination);
// UTF-8 -> UTF-16. Ill-formed sequences become U+FFFD, one per bad byte.
Chaine DepuisUtf8(std::string_view AUtf8);
// True when AUtf8 is well-formed UTF-8.
bool EstUtf8Valide(std::string_view AUtf8);

// Code page 1252 <-> UTF-16. Characters that 1252 cannot hold become '?'.
AnsiString VersAnsi(ChaineVue AChaine);
Chaine DepuisAnsi(std::string_view AAnsi);
