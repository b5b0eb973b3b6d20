#include "storage/people/NetTableTrv_ContraintesProfesseur.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetContraintesProfesseur, TNetXiTrv, nullptr)

void TNetContraintesProfesseur::ConvertirDepuisNet(const TypeNetContraintesProfesseur& ANet, TypeContraintesProfesseur& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.TravailEnDemiJournee = ANet.TravailEnDemiJournee;
  AArticle.MaxHeuresParJour = ANet.MaxHeuresParJour;
  AArticle.MaxHeuresMatin = ANet.MaxHeuresMatin;
  AArticle.MaxHeuresApresMidi = ANet.MaxHeuresApresMidi;
  AArticle.MaxMatinsTravailles = ANet.MaxMatinsTravailles;
  AArticle.MaxApresMidisTravailles = ANet.MaxApresMidisTravailles;
  AArticle.JoursLibresGarantis = ANet.JoursLibresGarantis;
  AArticle.DemiJoursLibresGarantis = ANet.DemiJoursLibresGarantis;
  AArticle.JoursEcourtesAuPlusTotGarantis = ANet.JoursEcourtesAuPlusTotGarantis;
  AArticle.NombreHeuresEcourteesAuPlusTot = ANet.NombreHeuresEcourteesAuPlusTot;
  AArticle.JoursEcourtesAuPlusTardGarantis = ANet.JoursEcourtesAuPlusTardGarantis;
  AArticle.NombreHeuresEcourteesAuPlusTard = ANet.NombreHeuresEcourteesAuPlusTard;
  AArticle.JoursConcernesDemiPension = ANet.JoursConcernesDemiPension;
}

void TNetContraintesProfesseur::ConvertirVersNet(const TypeContraintesProfesseur& AArticle, TypeNetContraintesProfesseur& ANet,
                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.TravailEnDemiJournee = AArticle.TravailEnDemiJournee;
  ANet.MaxHeuresParJour = AArticle.MaxHeuresParJour;
  ANet.MaxHeuresMatin = AArticle.MaxHeuresMatin;
  ANet.MaxHeuresApresMidi = AArticle.MaxHeuresApresMidi;
  ANet.MaxMatinsTravailles = AArticle.MaxMatinsTravailles;
  ANet.MaxApresMidisTravailles = AArticle.MaxApresMidisTravailles;
  ANet.JoursLibresGarantis = AArticle.JoursLibresGarantis;
  ANet.DemiJoursLibresGarantis = AArticle.DemiJoursLibresGarantis;
  ANet.JoursEcourtesAuPlusTotGarantis = AArticle.JoursEcourtesAuPlusTotGarantis;
  ANet.NombreHeuresEcourteesAuPlusTot = AArticle.NombreHeuresEcourteesAuPlusTot;
  ANet.JoursEcourtesAuPlusTardGarantis = AArticle.JoursEcourtesAuPlusTardGarantis;
  ANet.NombreHeuresEcourteesAuPlusTard = AArticle.NombreHeuresEcourteesAuPlusTard;
  ANet.JoursConcernesDemiPension = AArticle.JoursConcernesDemiPension;
}

TNetXi* TInstanciateurContraintesProfesseur::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetContraintesProfesseur>(), TXiContraintesProfesseur::StaticClass(),
                                     u"CONTRAINTESPROFESSEUR",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
