#pragma once
// The base of the events an HTTP server hands to its journal dispatcher
// (GestionnaireJournauxHttp): the server creates one per event, the
// dispatcher frees it. The HTTP layer derives the kinds that carry a
// connection, a request body, a response or a socket message.
#include <cstdint>

#include "platform/Classe.h"

enum class TypeGenreEvenementHttp : uint8_t {
  GEH_Activation,
  GEH_ErreurActivation,
  GEH_Desativation,
  GEH_LigneEnteteLue,
  GEH_EnteteRequete,
  GEH_DonneesRequete,
  GEH_Reponse,
  GEH_LogICS,
};

class TEvenementHttp : public TObject {
  MK_CLASSE(TEvenementHttp);

 public:
  explicit TEvenementHttp(TypeGenreEvenementHttp AGenre) : FGenre(AGenre) {}
  TypeGenreEvenementHttp Genre() const { return FGenre; }

 private:
  TypeGenreEvenementHttp FGenre;
};
