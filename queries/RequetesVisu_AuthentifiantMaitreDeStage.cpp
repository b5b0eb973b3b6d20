#include "queries/RequetesVisu_AuthentifiantMaitreDeStage.h"

#include "queries/Requetes_AuthentifiantMaitreDeStage.h"
#include "tables/people/TableTrv_Authentifiant.h"

MK_DEFINIR_CLASSE(TRequetesVisuAuthentifiantMaitreDeStage, TRequetesVisuAuthentifiant, nullptr)

namespace {

// The master's credential of that kind; false when the master or the
// credential does not exist (the blank row of the credential queries is not
// shown).
bool MaitreDeStageLireAuthentifiant(TRequetesAuthentifiantMaitreDeStage& ARequetes, uint32_t AMaitreDeStage,
                                    TypeGenreAuthentifiant AGenre, TypeAuthentifiant& AAuthentifiant) {
  const uint32_t numero = ARequetes.NumeroAuthentifiantDIndividu(AMaitreDeStage, AGenre);
  if (numero == 0 || !ARequetes.Authentifiants()->ArticleExiste(numero)) return false;
  ARequetes.AuthentifiantSelonGenre(AMaitreDeStage, AGenre, AAuthentifiant);
  return true;
}

}  // namespace

TRequetesVisuAuthentifiantMaitreDeStage::TRequetesVisuAuthentifiantMaitreDeStage(
    TRequetesAuthentifiantMaitreDeStage* ARequetesAuthentifiantMaitreDeStage)
    : FRequetesAuthentifiantMaitreDeStage(ARequetesAuthentifiantMaitreDeStage) {}

Chaine TRequetesVisuAuthentifiantMaitreDeStage::MotDePasseMaitreDeStage(uint32_t AMaitreDeStage) {
  TypeAuthentifiant authentifiant{};
  if (!MaitreDeStageLireAuthentifiant(*FRequetesAuthentifiantMaitreDeStage, AMaitreDeStage, GAut_Tarvik, authentifiant))
    return Chaine();
  return MotDePasseAffiche(authentifiant, false);
}

Chaine TRequetesVisuAuthentifiantMaitreDeStage::IdentifiantENTMaitreDeStage(uint32_t AMaitreDeStage) {
  TypeAuthentifiant authentifiant{};
  if (!MaitreDeStageLireAuthentifiant(*FRequetesAuthentifiantMaitreDeStage, AMaitreDeStage, GAut_ENT, authentifiant))
    return Chaine();
  return Identifiant(authentifiant);
}

Chaine TRequetesVisuAuthentifiantMaitreDeStage::IdentifiantCASMaitreDeStage(uint32_t AMaitreDeStage) {
  TypeAuthentifiant authentifiant{};
  if (!MaitreDeStageLireAuthentifiant(*FRequetesAuthentifiantMaitreDeStage, AMaitreDeStage, GAut_CAS, authentifiant))
    return Chaine();
  return Identifiant(authentifiant);
}
