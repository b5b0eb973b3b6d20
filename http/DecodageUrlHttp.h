#pragma once
// Percent-decoding of the URLs and query strings of HTTP requests: "%"
// followed by up to two hexadecimal digits gives one byte (no digit at all
// gives the byte 0), "+" gives a blank where the text is a query or form
// value, and any other character gives its low byte (the head's characters
// are its bytes). The bytes are then read as UTF-8 when they form valid
// UTF-8, otherwise in the program's 8-bit code page. Any thread.
#include "platform/Texte.h"

Chaine DecoderUrlHttp(ChaineVue AUrl, bool APlusEnBlanc = true);

// The value of a hexadecimal digit, -1 for any other character.
int ValeurHexaHttp(Char ACaractere);
