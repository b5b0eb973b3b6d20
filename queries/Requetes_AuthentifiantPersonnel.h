#pragma once
// TRequetesAuthentifiantPersonnel: the credentials of staff members, found
// through the credential fields of TXiPersonnel (see Requetes_Authentifiant.h).
// The tables are the base object's (not owned). Main thread only.
#include "queries/Requetes_Authentifiant.h"

class TXiPersonnel;

class TRequetesAuthentifiantPersonnel : public TRequetesAuthentifiant {
  MK_CLASSE(TRequetesAuthentifiantPersonnel);

 public:
  TRequetesAuthentifiantPersonnel(TXiAuthentifiant* AAuthentifiants, TXiPersonnel* APersonnels);

  uint32_t NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenre) override;
  uint32_t IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) override;
  void NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) override;

 private:
  TXiPersonnel* FPersonnels;
};
