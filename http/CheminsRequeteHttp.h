#pragma once
// The file a request path names under a root folder, for the handlers that
// serve files. The path is percent-decoded once (a "+" stays a "+": it is a
// path, not a form value), "\" is read as "/", "." and empty segments are
// skipped, and a path that could lead out of the root is refused: a ".."
// segment, a NUL, a drive or stream name (any ":"), or an absolute form (a
// second "/" at its start, as in "//host/share"). Any thread.
#include "platform/Texte.h"

// AFichier: ARacine, "/" and the kept segments joined by "/" (ARacine alone
// for an empty path). False, AFichier empty, when the path is refused or
// there is no root. Without ADecoder the path is taken as it is (a stored
// path, already decoded, whose "%" are its own).
bool CheminSousRacine(ChaineVue ARacine, ChaineVue AChemin, Chaine& AFichier, bool ADecoder = true);
