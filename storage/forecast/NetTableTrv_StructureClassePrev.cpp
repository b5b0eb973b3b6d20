#include "storage/forecast/NetTableTrv_StructureClassePrev.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Discipline.h"

MK_COPIES_STOCKEES(TypeNetStructureClassePrev, TypeStructureClassePrev);

MK_DEFINIR_CLASSE(TNetStructureClassePrev, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetStructureClassePrevQELAvant1600, TNetXiTrv, nullptr)

namespace NetTableTrv_StructureClassePrevInterne {

TXiDiscipline* Disciplines(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? base->XiDiscipline() : nullptr;
}

void Lire(TNetXiTrv* ANetXi, const TypeNetStructureClassePrev& ANet, bool ADisciplineSansNomVide,
          TypeStructureClassePrev& AArticle, IPtr<IResultat>& AErreur) {
  TXiDiscipline* disciplines = Disciplines(ANetXi);
  AArticle.Ident = ANet.Ident;
  AArticle.Effectif = ANet.Effectif;
  AArticle.GenreDuree = static_cast<TypeGenreDureePrev>(
      ValeurEnumerationStockee(ANetXi, AErreur, ANet.GenreDuree, static_cast<uint8_t>(gdpReduite) + 1, u"GenreDuree"));
  AArticle.NombreStructures = ANet.NombreStructures;
  const uint32_t discipline = IdentVersNumero(static_cast<TXiClientServeur_*>(disciplines), ANet.IdentDiscipline,
                                              false, 0, false, AErreur, ANetXi->GetXi());
  const bool sansNom = ADisciplineSansNomVide && discipline != 0 && disciplines != nullptr &&
                       discipline == disciplines->GetDisciplineSansNom();
  AArticle.NumeroDiscipline = sansNom ? 0 : discipline;
}

}  // namespace NetTableTrv_StructureClassePrevInterne

void TNetStructureClassePrev::ConvertirDepuisNet(const TypeNetStructureClassePrev& ANet,
                                                 TypeStructureClassePrev& AArticle, IPtr<IResultat>& AErreur,
                                                 uint8_t) {
  AErreur.reset();
  NetTableTrv_StructureClassePrevInterne::Lire(this, ANet, false, AArticle, AErreur);
}

void TNetStructureClassePrev::ConvertirVersNet(const TypeStructureClassePrev& AArticle,
                                               TypeNetStructureClassePrev& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                               uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.GenreDuree = static_cast<uint8_t>(AArticle.GenreDuree);
  ANet.IdentDiscipline =
      NumeroVersIdent(static_cast<TXiClientServeur_*>(NetTableTrv_StructureClassePrevInterne::Disciplines(this)),
                      AArticle.NumeroDiscipline, false, 0, false, AErreur, GetXi());
}

void TNetStructureClassePrevQELAvant1600::ConvertirDepuisNet(const TypeNetStructureClassePrevQELAvant1600& ANet,
                                                             TypeStructureClassePrev& AArticle,
                                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_StructureClassePrevInterne::Lire(this, ANet, true, AArticle, AErreur);
}

TNetXi* TInstanciateurStructureClassePrev::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetStructureClassePrev>(),
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetStructureClassePrevQELAvant1600>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiStructureClassePrev::StaticClass(), u"STRUCTURECLASSEPREV",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
