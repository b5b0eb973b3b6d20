#include "storage/forecast/NetTableTrv_RelationDisciplineStructurePRV.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

MK_COPIES_STOCKEES(TypeNetRelationDisciplineStructurePRV, TypeRelationDisciplineStructurePRV);

MK_DEFINIR_CLASSE(TNetRelationDisciplineStructurePRV, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationDisciplineStructurePRVQELAvant1600, TNetXiTrv, nullptr)

namespace {

TypeGenreStructure NetTableTrv_RelationDisciplineStructurePRVGenre(TNetXiTrv* ANetXi, IPtr<IResultat>& AErreur,
                                                                   uint8_t AGenre) {
  return static_cast<TypeGenreStructure>(ValeurEnumerationStockee(ANetXi, AErreur, AGenre, 2, u"GenreStructure"));
}

}  // namespace

void TNetRelationDisciplineStructurePRV::ConvertirDepuisNet(const TypeNetRelationDisciplineStructurePRV& ANet,
                                                            TypeRelationDisciplineStructurePRV& AArticle,
                                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroStructure = IdentVersNumero(base != nullptr ? base->XiStructurePRV() : nullptr, ANet.IdentStructure,
                                             true, 0, false, AErreur, GetXi());
  AArticle.NumeroDiscipline = IdentVersNumero(base != nullptr ? base->XiDiscipline() : nullptr, ANet.IdentDiscipline,
                                              false, 0, false, AErreur, GetXi());
  AArticle.GenreStructure = NetTableTrv_RelationDisciplineStructurePRVGenre(this, AErreur, ANet.GenreStructure);
}

void TNetRelationDisciplineStructurePRV::ConvertirVersNet(const TypeRelationDisciplineStructurePRV& AArticle,
                                                          TypeNetRelationDisciplineStructurePRV& ANet,
                                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentStructure = NumeroVersIdent(base != nullptr ? base->XiStructurePRV() : nullptr, AArticle.NumeroStructure,
                                        true, 0, false, AErreur, GetXi());
  ANet.IdentDiscipline = NumeroVersIdent(base != nullptr ? base->XiDiscipline() : nullptr, AArticle.NumeroDiscipline,
                                         false, 0, false, AErreur, GetXi());
  ANet.GenreStructure = static_cast<uint8_t>(AArticle.GenreStructure);
}

void TNetRelationDisciplineStructurePRVQELAvant1600::ConvertirDepuisNet(
    const TypeNetRelationDisciplineStructurePRVQELAvant1600& ANet, TypeRelationDisciplineStructurePRV& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  if (GetXi() != nullptr)
    GetXi()->InitialiserArticle(&AArticle);
  else
    AArticle = TypeRelationDisciplineStructurePRV{};
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroStructure = IdentVersNumero(base != nullptr ? base->XiStructurePRV() : nullptr, ANet.IdentStructure,
                                             true, 0, false, AErreur, GetXi());
  AArticle.IndiceStructure = ANet.IndiceStructure;
  const uint32_t discipline = IdentVersNumero(base != nullptr ? base->XiDiscipline() : nullptr, ANet.IdentDiscipline,
                                              false, 0, false, AErreur, GetXi());
  // These bases named "no discipline" by the unnamed discipline.
  if (base != nullptr && discipline != base->XiDiscipline()->GetDisciplineSansNom())
    AArticle.NumeroDiscipline = discipline;
  AArticle.GenreStructure = NetTableTrv_RelationDisciplineStructurePRVGenre(this, AErreur, ANet.GenreStructure);
}

TNetXi* TInstanciateurRelationDisciplineStructurePRV::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationDisciplineStructurePRV>(),
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetRelationDisciplineStructurePRVQELAvant1600>())});
  return EnregistrerFichierPrincipal(
      dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, TXiRelationDisciplineStructurePRV::StaticClass(),
      u"RELATIONDISCIPLINESTRUCTUREPRV", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
