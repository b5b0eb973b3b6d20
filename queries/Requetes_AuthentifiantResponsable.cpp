#include "queries/Requetes_AuthentifiantResponsable.h"

#include "tables/reference/ModeleTableTrv.h"
#include "tables/reference/TableTrv_Authentifiant.h"
#include "tables/reference/TableTrv_Responsable.h"

MK_DEFINIR_CLASSE(TRequetesAuthentifiantResponsable, TRequetesAuthentifiant, nullptr)

TRequetesAuthentifiantResponsable::TRequetesAuthentifiantResponsable(TXiAuthentifiant* AAuthentifiants,
                                                                     TXiResponsable* AResponsables)
    : TRequetesAuthentifiant(AAuthentifiants, GConnex_Resp), FResponsables(AResponsables) {}

uint32_t TRequetesAuthentifiantResponsable::NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu,
                                                                         TypeGenreAuthentifiant AGenre) {
  const TypeResponsable* individu = RecordSiExiste(*FResponsables, ANumeroIndividu);
  if (individu == nullptr) return 0;
  switch (AGenre) {
    case GAut_Tarvik:
      return individu->NumeroAuthentifiant;
    case GAut_ENT:
      return individu->NumeroAuthentifiantENT;
    case GAut_CAS:
      return individu->NumeroAuthentifiantCAS;
    default:
      return 0;
  }
  return 0;
}

uint32_t TRequetesAuthentifiantResponsable::IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                                   TypeGenreAuthentifiant AGenre) {
  TypeListeCardinal individus;
  switch (AGenre) {
    case GAut_Tarvik:
      individus = FResponsables->GetResponsablesDAuthentifiant(ANumeroAuthentifiant);
      break;
    case GAut_ENT:
      individus = FResponsables->GetResponsablesDAuthentifiantENT(ANumeroAuthentifiant);
      break;
    case GAut_CAS:
      individus = FResponsables->GetResponsablesDAuthentifiantCAS(ANumeroAuthentifiant);
      break;
    default:
      return 0;
  }
  // A credential shared by several people designates none of them.
  return individus.Count() == 1 ? individus.Element(0) : 0;
}

void TRequetesAuthentifiantResponsable::NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) {
  TypeResponsable individu;
  FResponsables->LireArticle(ANumeroIndividu, individu);
  ANom = individu.Nom;
  APrenom = individu.Prenoms;
}
