#include "queries/Requetes_AuthentifiantMaitreDeStage.h"

#include "tables/reference/ModeleTableTrv.h"
#include "tables/reference/TableTrv_Authentifiant.h"
#include "tables/teaching/TableTrv_MaitreDeStage.h"

MK_DEFINIR_CLASSE(TRequetesAuthentifiantMaitreDeStage, TRequetesAuthentifiant, nullptr)

TRequetesAuthentifiantMaitreDeStage::TRequetesAuthentifiantMaitreDeStage(TXiAuthentifiant* AAuthentifiants,
                                                                         TXiMaitreDeStage* AMaitresDeStage)
    : TRequetesAuthentifiant(AAuthentifiants, GConnex_MaitresStages), FMaitresDeStage(AMaitresDeStage) {}

uint32_t TRequetesAuthentifiantMaitreDeStage::NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu,
                                                                           TypeGenreAuthentifiant AGenre) {
  const TypeMaitreDeStage* individu = RecordSiExiste(*FMaitresDeStage, ANumeroIndividu);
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

uint32_t TRequetesAuthentifiantMaitreDeStage::IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                                     TypeGenreAuthentifiant AGenre) {
  TCardinalDynArray individus;
  switch (AGenre) {
    case GAut_Tarvik:
      individus = FMaitresDeStage->NumerosMaitresDeStageDAuthentifiant(ANumeroAuthentifiant);
      break;
    case GAut_ENT:
      individus = FMaitresDeStage->NumerosMaitresDeStageDAuthentifiantENT(ANumeroAuthentifiant);
      break;
    case GAut_CAS:
      individus = FMaitresDeStage->NumerosMaitresDeStageDAuthentifiantCAS(ANumeroAuthentifiant);
      break;
    default:
      return 0;
  }
  // A credential shared by several people designates none of them.
  return individus.Length() == 1 ? individus[0] : 0;
}

void TRequetesAuthentifiantMaitreDeStage::NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom,
                                                               Chaine& APrenom) {
  TypeMaitreDeStage individu;
  FMaitresDeStage->LireArticle(ANumeroIndividu, individu);
  ANom = individu.Nom;
  APrenom = individu.Prenoms;
}
