#include "queries/Requetes_AuthentifiantResponsable.h"

#include "queries/OutilsAuthentifiant.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/people/TableTrv_Responsable.h"

MK_DEFINIR_CLASSE(TRequetesAuthentifiantResponsable, TRequetesAuthentifiant, nullptr)

TRequetesAuthentifiantResponsable::TRequetesAuthentifiantResponsable(TXiAuthentifiant* AAuthentifiants,
                                                                     TXiResponsable* AResponsables)
    : TRequetesAuthentifiant(AAuthentifiants, GConnex_Resp), FResponsables(AResponsables) {}

uint32_t TRequetesAuthentifiantResponsable::NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu,
                                                                         TypeGenreAuthentifiant AGenre) {
  return authentifiants::NumeroAuthentifiantDeFiche(RecordSiExiste(*FResponsables, ANumeroIndividu), AGenre);
}

uint32_t TRequetesAuthentifiantResponsable::IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                                   TypeGenreAuthentifiant AGenre) {
  return authentifiants::IndividuDAuthentifiant(
      *FResponsables, ANumeroAuthentifiant, AGenre, &TXiResponsable::GetResponsablesDAuthentifiant,
      &TXiResponsable::GetResponsablesDAuthentifiantENT, &TXiResponsable::GetResponsablesDAuthentifiantCAS);
}

void TRequetesAuthentifiantResponsable::NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) {
  TypeResponsable individu;
  FResponsables->LireArticle(ANumeroIndividu, individu);
  ANom = individu.Nom;
  APrenom = individu.Prenoms;
}
