#include "storage/administrative-import/NetTableTrv_RelationGroupeDivisionGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"

MK_COPIES_STOCKEES(TypeNetRelationGroupeDivisionGEP, TypeRelationGroupeDivisionGEP);

MK_DEFINIR_CLASSE(TNetRelationGroupeDivisionGEP, TNetXiTrv, nullptr)

namespace {

// The table of the first element: imported groups for a group row, imported
// divisions for a division-part row.
TXiClientServeur_* NetTableTrv_RelationGroupeDivisionGEPGroupes(TNetXiTrv* ANetXi, TypeGenreRelationRessourceGEP AGenre) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  if (base == nullptr) return nullptr;
  if (AGenre == tgr_GroupeComposante) return base->XiGroupeGEP();
  return base->XiDivisionGEP();
}

TXiClientServeur_* NetTableTrv_RelationGroupeDivisionGEPDivisions(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiDivisionGEP()) : nullptr;
}

}  // namespace

void TNetRelationGroupeDivisionGEP::ConvertirDepuisNet(const TypeNetRelationGroupeDivisionGEP& ANet,
                                                       TypeRelationGroupeDivisionGEP& AArticle,
                                                       IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  // The byte as stored: a damaged record may hold any value.
  const uint8_t octet = LireNonAligne<uint8_t>(reinterpret_cast<const uint8_t*>(&ANet) +
                                               offsetof(TypeNetRelationGroupeDivisionGEP, GenreRelationRessourceGEP));
  AArticle.GenreRelationRessourceGEP = static_cast<TypeGenreRelationRessourceGEP>(
      ValeurEnumerationStockee(this, AErreur, octet, 2, u"GenreRelationRessourceGEP"));
  AArticle.NumeroGroupe =
      IdentVersNumero(NetTableTrv_RelationGroupeDivisionGEPGroupes(this, AArticle.GenreRelationRessourceGEP),
                      ANet.IdentGroupe, true, 0, false, AErreur, GetXi());
  AArticle.NumeroDivision = IdentVersNumero(NetTableTrv_RelationGroupeDivisionGEPDivisions(this), ANet.IdentDivision,
                                            true, 0, false, AErreur, GetXi());
}

void TNetRelationGroupeDivisionGEP::ConvertirVersNet(const TypeRelationGroupeDivisionGEP& AArticle,
                                                     TypeNetRelationGroupeDivisionGEP& ANet, IPtr<IResultat>& AErreur,
                                                     uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentGroupe =
      NumeroVersIdent(NetTableTrv_RelationGroupeDivisionGEPGroupes(this, AArticle.GenreRelationRessourceGEP),
                      AArticle.NumeroGroupe, true, 0, false, AErreur, GetXi());
  ANet.IdentDivision = NumeroVersIdent(NetTableTrv_RelationGroupeDivisionGEPDivisions(this), AArticle.NumeroDivision,
                                       true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationGroupeDivisionGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetRelationGroupeDivisionGEP>(),
                                     TXiRelationGroupeDivisionGEP::StaticClass(), u"RELATIONGROUPEDIVISIONGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
