#pragma once
// TRequetesAuthentifiantResponsable: the credentials of guardians, found
// through the credential fields of TXiResponsable (see
// Requetes_Authentifiant.h). The tables are the base object's (not owned). Main
// thread only.
#include "queries/Requetes_Authentifiant.h"

class TXiResponsable;

class TRequetesAuthentifiantResponsable : public TRequetesAuthentifiant {
  MK_CLASSE(TRequetesAuthentifiantResponsable);

 public:
  TRequetesAuthentifiantResponsable(TXiAuthentifiant* AAuthentifiants, TXiResponsable* AResponsables);

  uint32_t NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenre) override;
  uint32_t IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) override;
  void NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) override;

 private:
  TXiResponsable* FResponsables;
};
