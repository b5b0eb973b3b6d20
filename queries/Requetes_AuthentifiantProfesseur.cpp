#include "queries/Requetes_AuthentifiantProfesseur.h"

#include "queries/OutilsAuthentifiant.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TRequetesAuthentifiantProfesseur, TRequetesAuthentifiant, nullptr)

TRequetesAuthentifiantProfesseur::TRequetesAuthentifiantProfesseur(TXiAuthentifiant* AAuthentifiants,
                                                                   TXiProfesseur* AProfesseurs)
    : TRequetesAuthentifiant(AAuthentifiants, GConnex_PersonnelProfs), FProfesseurs(AProfesseurs) {}

uint32_t TRequetesAuthentifiantProfesseur::NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu,
                                                                        TypeGenreAuthentifiant AGenre) {
  return authentifiants::NumeroAuthentifiantDeFiche(RecordSiExiste(*FProfesseurs, ANumeroIndividu), AGenre);
}

uint32_t TRequetesAuthentifiantProfesseur::IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                                  TypeGenreAuthentifiant AGenre) {
  return authentifiants::IndividuDAuthentifiant(
      *FProfesseurs, ANumeroAuthentifiant, AGenre, &TXiProfesseur::GetProfesseursDAuthentifiant,
      &TXiProfesseur::GetProfesseursDAuthentifiantENT, &TXiProfesseur::GetProfesseursDAuthentifiantCAS,
      &TXiProfesseur::GetProfesseursDAuthentifiantTessarin);
}

void TRequetesAuthentifiantProfesseur::NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) {
  TypeProfesseur individu;
  FProfesseurs->LireArticle(ANumeroIndividu, individu);
  ANom = individu.Nom;
  APrenom = individu.Prenom;
}
