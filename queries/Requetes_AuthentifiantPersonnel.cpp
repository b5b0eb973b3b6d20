#include "queries/Requetes_AuthentifiantPersonnel.h"

#include "queries/OutilsAuthentifiant.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/people/TableTrv_Personnel.h"

MK_DEFINIR_CLASSE(TRequetesAuthentifiantPersonnel, TRequetesAuthentifiant, nullptr)

TRequetesAuthentifiantPersonnel::TRequetesAuthentifiantPersonnel(TXiAuthentifiant* AAuthentifiants,
                                                                 TXiPersonnel* APersonnels)
    : TRequetesAuthentifiant(AAuthentifiants, GConnex_PersonnelProfs), FPersonnels(APersonnels) {}

uint32_t TRequetesAuthentifiantPersonnel::NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu,
                                                                       TypeGenreAuthentifiant AGenre) {
  return authentifiants::NumeroAuthentifiantDeFiche(RecordSiExiste(*FPersonnels, ANumeroIndividu), AGenre);
}

uint32_t TRequetesAuthentifiantPersonnel::IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                                 TypeGenreAuthentifiant AGenre) {
  return authentifiants::IndividuDAuthentifiant(
      *FPersonnels, ANumeroAuthentifiant, AGenre, &TXiPersonnel::GetPersonnelsDAuthentifiant,
      &TXiPersonnel::GetPersonnelsDAuthentifiantENT, &TXiPersonnel::GetPersonnelsDAuthentifiantCAS);
}

void TRequetesAuthentifiantPersonnel::NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) {
  TypePersonnel individu;
  FPersonnels->LireArticle(ANumeroIndividu, individu);
  ANom = individu.Nom;
  APrenom = individu.Prenom;
}
