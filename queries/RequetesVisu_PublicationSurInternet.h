#pragma once
// TRequetesVisuPublicationSurInternet: the labels of the kinds of web
// space. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

// The kinds of web space (shell/GestionnaireTraductionHttp.h).
enum TypeGenreEspace : uint8_t;

class TRequetesVisuPublicationSurInternet : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuPublicationSurInternet);

 public:
  // The label of the space's kind; empty for the common space and the
  // mobile and administration kinds.
  Chaine LibelleEspace(TypeGenreEspace AGenre);
};
