#include "queries/Requetes_AuthentifiantEleve.h"

#include "queries/OutilsAuthentifiant.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/people/TableTrv_Eleve.h"

MK_DEFINIR_CLASSE(TRequetesAuthentifiantEleve, TRequetesAuthentifiant, nullptr)

TRequetesAuthentifiantEleve::TRequetesAuthentifiantEleve(TXiAuthentifiant* AAuthentifiants, TXiEleve* AEleves)
    : TRequetesAuthentifiant(AAuthentifiants, GConnex_Eleves), FEleves(AEleves) {}

uint32_t TRequetesAuthentifiantEleve::NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu,
                                                                   TypeGenreAuthentifiant AGenre) {
  return authentifiants::NumeroAuthentifiantDeFiche(RecordSiExiste(*FEleves, ANumeroIndividu), AGenre);
}

uint32_t TRequetesAuthentifiantEleve::IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                             TypeGenreAuthentifiant AGenre) {
  return authentifiants::IndividuDAuthentifiant(
      *FEleves, ANumeroAuthentifiant, AGenre, &TXiEleve::GetElevesDAuthentifiant, &TXiEleve::GetElevesDAuthentifiantENT,
      &TXiEleve::GetElevesDAuthentifiantCAS);
}

void TRequetesAuthentifiantEleve::NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) {
  TypeEleve individu;
  FEleves->LireArticle(ANumeroIndividu, individu);
  ANom = individu.Nom;
  APrenom = individu.Prenom;
}
