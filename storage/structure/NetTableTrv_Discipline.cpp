#include "storage/structure/NetTableTrv_Discipline.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"

MK_COPIES_STOCKEES(TypeNetDiscipline, TypeDiscipline);
MK_COPIES_STOCKEES_LECTURE(TypeNetDisciplineTrvAvant2000, TypeDiscipline);
MK_COPIES_STOCKEES_LECTURE(TypeNetDisciplineVLMAvant12_0_0, TypeDiscipline);
MK_COPIES_STOCKEES_LECTURE(TypeNetDisciplineVLMAvant11_0_0, TypeDiscipline);

MK_DEFINIR_CLASSE(TNetDiscipline, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDisciplineTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDisciplineVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDisciplineVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_Discipline {

template <class TChamp, class TStocke>
Chaine Texte(const TStocke& ANet, size_t AOffset) {
  return LireNonAligne<TChamp>(reinterpret_cast<const uint8_t*>(&ANet) + AOffset).EnChaine();
}

TXiClientServeur_* DisciplinesGEP(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiDisciplineGEP()) : nullptr;
}

}  // namespace NetTableTrv_Discipline

void TNetDiscipline::ConvertirDepuisNet(const TypeNetDiscipline& ANet, TypeDiscipline& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroDisciplineGEP = IdentVersNumero(NetTableTrv_Discipline::DisciplinesGEP(this), ANet.IdentDisciplineGEP,
                                                 false, 0, false, AErreur, GetXi());
}

void TNetDiscipline::ConvertirVersNet(const TypeDiscipline& AArticle, TypeNetDiscipline& ANet, IPtr<IResultat>& AErreur,
                                      uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentDisciplineGEP = NumeroVersIdent(NetTableTrv_Discipline::DisciplinesGEP(this), AArticle.NumeroDisciplineGEP,
                                            false, 0, false, AErreur, GetXi());
}

void TNetDisciplineTrvAvant2000::ConvertirDepuisNet(const TypeNetDisciplineTrvAvant2000& ANet, TypeDiscipline& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_Discipline;
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = Texte<TypeChaineCourte8>(ANet, offsetof(TypeNetDisciplineTrvAvant2000, Nom));
  AArticle.NumeroDisciplineGEP =
      IdentVersNumero(DisciplinesGEP(this), ANet.IdentDisciplineGEP, false, 0, false, AErreur, GetXi());
  AArticle.Libelle = Texte<TypeChaineCourte15>(ANet, offsetof(TypeNetDisciplineTrvAvant2000, Libelle));
}

void TNetDisciplineVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetDisciplineVLMAvant12_0_0& ANet,
                                                      TypeDiscipline& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  using NetTableTrv_Discipline::Texte;
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = Texte<TypeChaineCourte8>(ANet, offsetof(TypeNetDisciplineVLMAvant12_0_0, Code));
  AArticle.Libelle = Texte<TypeChaineCourte15>(ANet, offsetof(TypeNetDisciplineVLMAvant12_0_0, Libelle));
}

void TNetDisciplineVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetDisciplineVLMAvant11_0_0& ANet,
                                                      TypeDiscipline& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = ANet.Code.EnChaine();
}

TNetXi* TInstanciateurDiscipline::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass courante =
      VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetDisciplineTrvAvant2000>() : ClasseNetXi<TNetDiscipline>();
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, courante,
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetDisciplineVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetDisciplineVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiDiscipline::StaticClass(), u"DISCIPLINE", u".DSP",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {9, 0, 0, 0}));
}
