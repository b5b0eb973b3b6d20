#pragma once
// Percent-escaping of texts for URLs. The text is taken as UTF-8, so every
// non-ASCII character becomes the escapes of its UTF-8 bytes ("é" -> "%C3%A9");
// the character table of each mode is that of UrlEscapeA
// (platform/EchappementUrl.h).
#include <cstdint>

#include "platform/Texte.h"

namespace Stockage {

// Escapes the text with the given URL_ESCAPE_* flags. Raises EOSError when the
// escaping reports a failure (a flag it does not know).
Chaine EchapperUrl(ChaineVue ATexte, uint32_t AFlags);
// As a URL whose "%" signs are escaped too; the query and the fragment (from
// the first "?" or "#") are left as they are.
Chaine EchapperUrlPourcent(ChaineVue ATexte);
// As a form value (application/x-www-form-urlencoded): the whole text as one
// segment with "%", "/", "?", "#" and "+" escaped, and each blank as "+".
Chaine EchapperUrlFormulaire(ChaineVue ATexte);
// As a value carried in a query parameter by the sign-on exchanges (a
// service URL): each piece between two "/" escaped as a segment with "%"
// escaped too, the "/" kept, then each escaped blank ("%20") written "+".
Chaine EncoderUrl(ChaineVue ATexte);

}  // namespace Stockage
