#include "storage/timetable/NetTableTrv_RelationCoursSubstitut.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_COPIES_STOCKEES(TypeNetRelationCoursSubstitut, TypeRelationCoursSubstitut);

MK_DEFINIR_CLASSE(TNetRelationCoursSubstitut, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationCoursSubstitutVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationCoursSubstitutInterne {

TXiClientServeur_* Cours(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiCours()) : nullptr;
}

// The steps both formats share: everything but the weeks.
bool Lire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentCoursNormal, uint32_t AIdentCoursSubstitut,
          TypeRelationCoursSubstitut& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return false;
  AArticle.Ident = AIdent;
  AArticle.NumeroCoursNormal = IdentVersNumero(Cours(ANetXi), AIdentCoursNormal, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroCoursSubstitut =
      IdentVersNumero(Cours(ANetXi), AIdentCoursSubstitut, true, 0, false, AErreur, ANetXi->GetXi());
  return true;
}

}  // namespace NetTableTrv_RelationCoursSubstitutInterne

void TNetRelationCoursSubstitut::ConvertirDepuisNet(const TypeNetRelationCoursSubstitut& ANet,
                                                    TypeRelationCoursSubstitut& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t AGenre) {
  if (NetTableTrv_RelationCoursSubstitutInterne::Lire(this, ANet.Ident, ANet.IdentCoursNormal,
                                                      ANet.IdentCoursSubstitut, AArticle, AErreur, AGenre))
    CopierChampsDepuisNet(ANet, AArticle);
}

void TNetRelationCoursSubstitut::ConvertirVersNet(const TypeRelationCoursSubstitut& AArticle,
                                                  TypeNetRelationCoursSubstitut& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t) {
  using namespace NetTableTrv_RelationCoursSubstitutInterne;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCoursNormal = NumeroVersIdent(Cours(this), AArticle.NumeroCoursNormal, true, 0, false, AErreur, GetXi());
  ANet.IdentCoursSubstitut =
      NumeroVersIdent(Cours(this), AArticle.NumeroCoursSubstitut, true, 0, false, AErreur, GetXi());
}

void TNetRelationCoursSubstitutVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetRelationCoursSubstitutVLMAvant11_0_0& ANet,
                                                                  TypeRelationCoursSubstitut& AArticle,
                                                                  IPtr<IResultat>& AErreur, uint8_t AGenre) {
  if (!NetTableTrv_RelationCoursSubstitutInterne::Lire(this, ANet.Ident, ANet.IdentCoursNormal,
                                                       ANet.IdentCoursSubstitut, AArticle, AErreur, AGenre))
    return;
  const TypeDomaineHebdomadaire semaines = ANet.Domaine;
  AArticle.Domaine = TypeDomaine(semaines);
}

TNetXi* TInstanciateurRelationCoursSubstitut::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationCoursSubstitut>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationCoursSubstitutVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationCoursSubstitut::StaticClass(), u"RELATIONCOURSSUBSTITUT", u".RCR",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {8, 0, 1, 0}));
}
