#pragma once
// TRequetesAuthentifiantProfesseur: the credentials of teachers, found through
// the credential fields of TXiProfesseur (see Requetes_Authentifiant.h). The
// tables are the base object's (not owned). Main thread only.
#include "queries/Requetes_Authentifiant.h"

class TXiProfesseur;

class TRequetesAuthentifiantProfesseur : public TRequetesAuthentifiant {
  MK_CLASSE(TRequetesAuthentifiantProfesseur);

 public:
  TRequetesAuthentifiantProfesseur(TXiAuthentifiant* AAuthentifiants, TXiProfesseur* AProfesseurs);

  uint32_t NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenre) override;
  uint32_t IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) override;
  void NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) override;

 private:
  TXiProfesseur* FProfesseurs;
};
