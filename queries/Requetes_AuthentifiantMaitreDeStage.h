#pragma once
// TRequetesAuthentifiantMaitreDeStage: the credentials of internship
// supervisors, found through the credential fields of TXiMaitreDeStage (see
// Requetes_Authentifiant.h). The tables are the base object's (not owned). Main
// thread only.
#include "queries/Requetes_Authentifiant.h"

class TXiMaitreDeStage;

class TRequetesAuthentifiantMaitreDeStage : public TRequetesAuthentifiant {
  MK_CLASSE(TRequetesAuthentifiantMaitreDeStage);

 public:
  TRequetesAuthentifiantMaitreDeStage(TXiAuthentifiant* AAuthentifiants, TXiMaitreDeStage* AMaitresDeStage);

  uint32_t NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenre) override;
  uint32_t IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) override;
  void NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) override;

 private:
  TXiMaitreDeStage* FMaitresDeStage;
};
