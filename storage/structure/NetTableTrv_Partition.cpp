#include "storage/structure/NetTableTrv_Partition.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Classe.h"

MK_COPIES_STOCKEES(TypeNetPartition, TypePartition);
MK_COPIES_STOCKEES_LECTURE(TypeNetPartitionQELAvantTarvik, TypePartition);

MK_DEFINIR_CLASSE(TNetPartition, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPartitionQELAvantTarvik, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_PartitionClasses(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiClasse()) : nullptr;
}

TypeGenreGenerationAutomatiquePartie NetTableTrv_PartitionGeneration(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                                     TypeGenreGenerationAutomatiquePartie AValeur) {
  return static_cast<TypeGenreGenerationAutomatiquePartie>(ValeurEnumerationStockee(
      ANetXi, AErreur, static_cast<uint8_t>(AValeur), GAPAutre + 1, u"GenerationAutomatique"));
}

}  // namespace

void TNetPartition::ConvertirDepuisNet(const TypeNetPartition& ANet, TypePartition& AArticle,
                                       IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.GenerationAutomatique = NetTableTrv_PartitionGeneration(this, AErreur, ANet.GenerationAutomatique);
  AArticle.Gaev = ANet.GAEV;
  AArticle.NumeroClasse =
      IdentVersNumero(NetTableTrv_PartitionClasses(this), ANet.IdentClasse, true, 0, false, AErreur, GetXi());
}

void TNetPartition::ConvertirVersNet(const TypePartition& AArticle, TypeNetPartition& ANet, IPtr<IResultat>& AErreur,
                                     uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentClasse =
      NumeroVersIdent(NetTableTrv_PartitionClasses(this), AArticle.NumeroClasse, true, 0, false, AErreur, GetXi());
  ANet.GAEV = AArticle.Gaev;
}

void TNetPartitionQELAvantTarvik::ConvertirDepuisNet(const TypeNetPartitionQELAvantTarvik& ANet,
                                                     TypePartition& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = LireNonAligne<TypeChaineCourte12>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                   offsetof(TypeNetPartitionQELAvantTarvik, Nom))
                     .EnChaine();
  AArticle.GenerationAutomatique = NetTableTrv_PartitionGeneration(this, AErreur, ANet.GenerationAutomatique);
  AArticle.Gaev = false;
  AArticle.NumeroClasse =
      IdentVersNumero(NetTableTrv_PartitionClasses(this), ANet.IdentClasse, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurPartition::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetPartition>(),
                                           {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetPartitionQELAvantTarvik>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiPartition::StaticClass(), u"PARTITION",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
