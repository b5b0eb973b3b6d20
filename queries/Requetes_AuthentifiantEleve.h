#pragma once
// TRequetesAuthentifiantEleve: the credentials of pupils, found through the
// credential fields of TXiEleve (see Requetes_Authentifiant.h). The tables are
// the base object's (not owned). Main thread only.
#include "queries/Requetes_Authentifiant.h"

class TXiEleve;

class TRequetesAuthentifiantEleve : public TRequetesAuthentifiant {
  MK_CLASSE(TRequetesAuthentifiantEleve);

 public:
  TRequetesAuthentifiantEleve(TXiAuthentifiant* AAuthentifiants, TXiEleve* AEleves);

  uint32_t NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenre) override;
  uint32_t IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) override;
  void NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) override;

 private:
  TXiEleve* FEleves;
};
