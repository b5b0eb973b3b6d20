#pragma once
// The first pages of an ENT connection: the HTML page the first-page web
// service hands an ENT partner for one of its users, built from what the
// service obtained for him: an error code of the service or of the token
// routines, which gives a short error page, or his connection token, which
// gives a frameset whose hidden frame carries the token in its name and
// whose visible frame opens the space's ENT connection page at the public
// address of the spaces (ENT settings, read at each call). Main thread.
#include "platform/Texte.h"

// The codes of the web service itself.
inline constexpr char16_t cErreurPublicationENT[] = u"Erreur Publication";
inline constexpr char16_t cErreurAleaENT[] = u"Erreur Alea";

Chaine PremierePageConnexionENTProfesseur(const Chaine& AJeton);
Chaine PremierePageConnexionENTParent(const Chaine& AJeton);
Chaine PremierePageConnexionENTEleve(const Chaine& AJeton);
