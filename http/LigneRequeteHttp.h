#pragma once
// The three words of an HTTP request line, as both of the program's HTTP
// servers read them: blanks around and between words are skipped; the
// version is the rest of the line, and becomes "HTTP/1.0" unless it holds
// "HTTP/" and has exactly 8 characters, so that every status line built
// from it has a form the client can read. AVersionLue: that rest of the
// line as it came (trimmed), for the check of its form.
#include <string_view>

#include "platform/Texte.h"

void DecouperLigneRequeteHttp(ChaineVue ALigne, Chaine& AMethode, Chaine& ACible, Chaine& AVersion,
                              Chaine& AVersionLue);
// Whether the rest of a request line after its target is a version a
// client of HTTP/1.x sends: none at all (a request of HTTP/0.9's form),
// "HTTP/" with a digit, a dot and a digit, or "HTTP/" with one digit (the
// name of HTTP/2 or HTTP/3, read as "HTTP/1.0"). Anything else ("FOO/1.0",
// "HTTP/11", "HTTP/1.1x", a word after the version) is not HTTP/1.x.
bool VersionBienFormeeHttp(ChaineVue AVersionLue);
// Each byte as the character of that code: a head keeps every byte, and
// decoding is left to whoever knows what a field holds.
Chaine OctetsEnChaineHttp(std::string_view AOctets);
// Whether ATexte begins with ADebut, ASCII letters compared without case.
bool CommenceParSansCasseHttp(ChaineVue ATexte, ChaineVue ADebut);
// A character a header name may hold (RFC 9110's tchar): letters, digits
// and !#$%&'*+-.^_`|~; a blank, a colon or a control character is not one.
bool EstCaractereJetonHttp(Char ACaractere);
