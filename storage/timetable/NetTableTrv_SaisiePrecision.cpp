#include "storage/timetable/NetTableTrv_SaisiePrecision.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

MK_COPIES_STOCKEES(TypeNetSaisiePrecision, TypeSaisiePrecision);
MK_COPIES_STOCKEES_LECTURE(TypeNetSaisiePrecisionQELAvantTarvik, TypeSaisiePrecision);

MK_DEFINIR_CLASSE(TNetSaisiePrecision, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSaisiePrecisionQELAvantTarvik, TNetXiTrv, nullptr)

namespace {

// Both forms read alike.
template <class TStocke>
void NetTableTrv_SaisiePrecisionLire(TNetXiTrv* ANetXi, const TStocke& ANet, TypeSaisiePrecision& AArticle,
                                     IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* table = ANetXi->GetXi();
  AArticle.FormePrecision = static_cast<TypeFormePrecision>(
      ValeurEnumerationStockee(ANetXi, AErreur, ANet.FormePrecision, fpClassePartiePredefinie + 1, u"FormePrecision"));
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroRelationCoursRessource = IdentVersNumero(
      base->XiRelationCoursRessource(), ANet.IdentRelationCoursRessource, true, 0, false, AErreur, table);
  AArticle.NumeroPartitionImposee =
      IdentVersNumero(base->XiPartition(), ANet.IdentPartitionImposee, false, 0, false, AErreur, table);
  AArticle.NumeroMatierePrecisee =
      IdentVersNumero(base->XiMatiere(), ANet.IdentMatierePrecisee, true, 0, false, AErreur, table);
  AArticle.NumeroAlternancePrecisee =
      IdentVersNumero(base->XiAlternance(), ANet.IdentAlternancePrecisee, true, 0, false, AErreur, table);
  AArticle.NumeroPonderationPrecisee =
      IdentVersNumero(base->XiPonderation(), ANet.IdentPonderationPrecisee, true, 0, false, AErreur, table);
}

// The ident of the row ANumero of ATable; 0 when there is none.
uint32_t NetTableTrv_SaisiePrecisionIdent(TXiClientServeur_* ATable, uint32_t ANumero) {
  return ATable != nullptr ? ATable->GetIdentDeNumero(ANumero) : 0;
}

}  // namespace

void TNetSaisiePrecision::ConvertirDepuisNet(const TypeNetSaisiePrecision& ANet, TypeSaisiePrecision& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_SaisiePrecisionLire(this, ANet, AArticle, AErreur);
}

void TNetSaisiePrecision::ConvertirVersNet(const TypeSaisiePrecision& AArticle, TypeNetSaisiePrecision& ANet,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentRelationCoursRessource = NumeroVersIdent(
      base->XiRelationCoursRessource(), AArticle.NumeroRelationCoursRessource, true, 0, false, AErreur, GetXi());
  ANet.FormePrecision = static_cast<uint8_t>(AArticle.FormePrecision);
  ANet.IdentPartitionImposee = NetTableTrv_SaisiePrecisionIdent(base->XiPartition(), AArticle.NumeroPartitionImposee);
  ANet.IdentMatierePrecisee = NetTableTrv_SaisiePrecisionIdent(base->XiMatiere(), AArticle.NumeroMatierePrecisee);
  ANet.IdentAlternancePrecisee =
      NetTableTrv_SaisiePrecisionIdent(base->XiAlternance(), AArticle.NumeroAlternancePrecisee);
  ANet.IdentPonderationPrecisee =
      NetTableTrv_SaisiePrecisionIdent(base->XiPonderation(), AArticle.NumeroPonderationPrecisee);
}

void TNetSaisiePrecisionQELAvantTarvik::ConvertirDepuisNet(const TypeNetSaisiePrecisionQELAvantTarvik& ANet,
                                                           TypeSaisiePrecision& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  NetTableTrv_SaisiePrecisionLire(this, ANet, AArticle, AErreur);
}

TNetXi* TInstanciateurSaisiePrecision::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetSaisiePrecision>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetSaisiePrecisionQELAvantTarvik>())});
  // Bases kept in one file per table cannot hold it.
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiSaisiePrecision::StaticClass(), u"SAISIEPRECISION",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
