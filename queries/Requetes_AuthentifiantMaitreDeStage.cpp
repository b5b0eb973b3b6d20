#include "queries/Requetes_AuthentifiantMaitreDeStage.h"

#include "queries/OutilsAuthentifiant.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

MK_DEFINIR_CLASSE(TRequetesAuthentifiantMaitreDeStage, TRequetesAuthentifiant, nullptr)

TRequetesAuthentifiantMaitreDeStage::TRequetesAuthentifiantMaitreDeStage(TXiAuthentifiant* AAuthentifiants,
                                                                         TXiMaitreDeStage* AMaitresDeStage)
    : TRequetesAuthentifiant(AAuthentifiants, GConnex_MaitresStages), FMaitresDeStage(AMaitresDeStage) {}

uint32_t TRequetesAuthentifiantMaitreDeStage::NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu,
                                                                           TypeGenreAuthentifiant AGenre) {
  return authentifiants::NumeroAuthentifiantDeFiche(RecordSiExiste(*FMaitresDeStage, ANumeroIndividu), AGenre);
}

uint32_t TRequetesAuthentifiantMaitreDeStage::IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                                     TypeGenreAuthentifiant AGenre) {
  return authentifiants::IndividuDAuthentifiant(*FMaitresDeStage, ANumeroAuthentifiant, AGenre,
                                                &TXiMaitreDeStage::NumerosMaitresDeStageDAuthentifiant,
                                                &TXiMaitreDeStage::NumerosMaitresDeStageDAuthentifiantENT,
                                                &TXiMaitreDeStage::NumerosMaitresDeStageDAuthentifiantCAS);
}

void TRequetesAuthentifiantMaitreDeStage::NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom,
                                                               Chaine& APrenom) {
  TypeMaitreDeStage individu;
  FMaitresDeStage->LireArticle(ANumeroIndividu, individu);
  ANom = individu.Nom;
  APrenom = individu.Prenoms;
}
