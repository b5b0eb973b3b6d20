#include "queries/Requetes_AuthentifiantProfesseur.h"

#include "tables/reference/ModeleTableTrv.h"
#include "tables/reference/TableTrv_Authentifiant.h"
#include "tables/reference/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TRequetesAuthentifiantProfesseur, TRequetesAuthentifiant, nullptr)

TRequetesAuthentifiantProfesseur::TRequetesAuthentifiantProfesseur(TXiAuthentifiant* AAuthentifiants,
                                                                   TXiProfesseur* AProfesseurs)
    : TRequetesAuthentifiant(AAuthentifiants, GConnex_PersonnelProfs), FProfesseurs(AProfesseurs) {}

uint32_t TRequetesAuthentifiantProfesseur::NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu,
                                                                        TypeGenreAuthentifiant AGenre) {
  const TypeProfesseur* individu = RecordSiExiste(*FProfesseurs, ANumeroIndividu);
  if (individu == nullptr) return 0;
  switch (AGenre) {
    case GAut_Tarvik:
      return individu->NumeroAuthentifiant;
    case GAut_ENT:
      return individu->NumeroAuthentifiantENT;
    case GAut_CAS:
      return individu->NumeroAuthentifiantCAS;
    case GAut_Tessarin:
      return individu->NumeroAuthentifiantTessarin;
  }
  return 0;
}

uint32_t TRequetesAuthentifiantProfesseur::IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                                  TypeGenreAuthentifiant AGenre) {
  TypeListeCardinal individus;
  switch (AGenre) {
    case GAut_Tarvik:
      individus = FProfesseurs->GetProfesseursDAuthentifiant(ANumeroAuthentifiant);
      break;
    case GAut_ENT:
      individus = FProfesseurs->GetProfesseursDAuthentifiantENT(ANumeroAuthentifiant);
      break;
    case GAut_CAS:
      individus = FProfesseurs->GetProfesseursDAuthentifiantCAS(ANumeroAuthentifiant);
      break;
    case GAut_Tessarin:
      individus = FProfesseurs->GetProfesseursDAuthentifiantTessarin(ANumeroAuthentifiant);
      break;
  }
  // A credential shared by several people designates none of them.
  return individus.Count() == 1 ? individus.Element(0) : 0;
}

void TRequetesAuthentifiantProfesseur::NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) {
  TypeProfesseur individu;
  FProfesseurs->LireArticle(ANumeroIndividu, individu);
  ANom = individu.Nom;
  APrenom = individu.Prenom;
}
