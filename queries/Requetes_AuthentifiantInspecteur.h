#pragma once
// TRequetesAuthentifiantInspecteur: the credentials of academy inspectors,
// found through the credential fields of TXiInspecteurPedagogique (see
// Requetes_Authentifiant.h). The tables are the base object's (not owned). Main
// thread only.
#include "queries/Requetes_Authentifiant.h"

class TXiInspecteurPedagogique;

class TRequetesAuthentifiantInspecteur : public TRequetesAuthentifiant {
  MK_CLASSE(TRequetesAuthentifiantInspecteur);

 public:
  TRequetesAuthentifiantInspecteur(TXiAuthentifiant* AAuthentifiants, TXiInspecteurPedagogique* AInspecteurs);

  uint32_t NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenre) override;
  uint32_t IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) override;
  void NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) override;

 private:
  TXiInspecteurPedagogique* FInspecteurs;
};
