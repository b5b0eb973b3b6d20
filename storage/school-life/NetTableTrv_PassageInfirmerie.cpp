#include "storage/school-life/NetTableTrv_PassageInfirmerie.h"

#include "base/BaseXiTrv.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_ActeMedical.h"
#include "tables/school-life/TableTrv_SymptomeMedical.h"

MK_COPIES_STOCKEES(TypeNetPassageInfirmerie, TypePassageInfirmerie);

MK_DEFINIR_CLASSE(TNetPassageInfirmerie, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPassageInfirmerieVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPassageInfirmerieVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPassageInfirmerieVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// What every stored form shares: the copied fields and the references.
struct TypeNetPassageInfirmerieCommun {
  uint32_t Ident;
  uint32_t IdentEleve;
  TDateTime HeureDepart;
  TDateTime HeureRetour;
  uint32_t IdentAccompagnateur;
  Boolean HorsCours;
  uint32_t IdentSymptomeMedical;
  uint32_t IdentActeMedical;
  uint8_t TypeIntervention;
  uint8_t IssueIntervention;
};

void NetPassageInfirmerieLire(TNetXiTrv* ANetXi, const TypeNetPassageInfirmerieCommun& ANet,
                              TypePassageInfirmerie& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), ANet.IdentEleve, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.HeureDepart = ANet.HeureDepart;
  AArticle.HeureRetour = ANet.HeureRetour;
  AArticle.NumeroAccompagnateur =
      IdentVersNumero(base->XiEleve(), ANet.IdentAccompagnateur, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.HorsCours = ANet.HorsCours;
  AArticle.NumeroSymptomeMedical =
      IdentVersNumero(base->XiSymptomeMedical(), ANet.IdentSymptomeMedical, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroActeMedical =
      IdentVersNumero(base->XiActeMedical(), ANet.IdentActeMedical, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.TypeIntervention = static_cast<TypeTypeInterventionInfirmerie>(
      ValeurEnumerationStockee(ANetXi, AErreur, ANet.TypeIntervention, TII_Temporaire + 1, u"TypeIntervention"));
  AArticle.IssueIntervention = static_cast<TypeIssueInterventionInfirmerie>(
      ValeurEnumerationStockee(ANetXi, AErreur, ANet.IssueIntervention, III_RetourDomicile + 1, u"IssueIntervention"));
}

TypeNetPassageInfirmerieCommun NetPassageInfirmerieCommunCourant(const TypeNetPassageInfirmerie& ANet) {
  return {ANet.Ident,
          ANet.IdentEleve,
          ANet.HeureDepart,
          ANet.HeureRetour,
          ANet.IdentAccompagnateur,
          ANet.HorsCours,
          ANet.IdentSymptomeMedical,
          ANet.IdentActeMedical,
          static_cast<uint8_t>(ANet.TypeIntervention),
          static_cast<uint8_t>(ANet.IssueIntervention)};
}

template <class TStocke>
TypeNetPassageInfirmerieCommun NetPassageInfirmerieCommunAncien(const TStocke& ANet) {
  return {
      ANet.Ident,     ANet.IdentEleve,           ANet.HeureDepart,      ANet.HeureRetour,      ANet.IdentAccompagnateur,
      ANet.HorsCours, ANet.IdentSymptomeMedical, ANet.IdentActeMedical, ANet.TypeIntervention, ANet.IssueIntervention};
}

// Old bases kept the pupils of past years in the pupils' table: a visit
// whose pupil is not found is no error; when that pupil went to the history
// of pupils the visit is dropped without a word, otherwise it is kept
// without a pupil.
void NetPassageInfirmerieEleveAncien(TNetXiTrv* ANetXi, uint32_t AIdentEleve, const TypePassageInfirmerie& AArticle,
                                     IPtr<IResultat>& AErreur) {
  if (AArticle.NumeroEleve != 0) return;
  AErreur.reset();
  auto* separation = dynamic_cast<TConvertisseurRessourceHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, u"SeparationEleveHistoriqueVLM"));
  if (separation != nullptr && separation->TranslaterHistorique(AIdentEleve).Historique)
    AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
}

}  // namespace

void TNetPassageInfirmerie::ConvertirDepuisNet(const TypeNetPassageInfirmerie& ANet, TypePassageInfirmerie& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetPassageInfirmerieLire(this, NetPassageInfirmerieCommunCourant(ANet), AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetPassageInfirmerie::ConvertirVersNet(const TypePassageInfirmerie& AArticle, TypeNetPassageInfirmerie& ANet,
                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentAccompagnateur =
      NumeroVersIdent(base->XiEleve(), AArticle.NumeroAccompagnateur, false, 0, false, AErreur, GetXi());
  ANet.IdentSymptomeMedical =
      NumeroVersIdent(base->XiSymptomeMedical(), AArticle.NumeroSymptomeMedical, false, 0, false, AErreur, GetXi());
  ANet.IdentActeMedical =
      NumeroVersIdent(base->XiActeMedical(), AArticle.NumeroActeMedical, false, 0, false, AErreur, GetXi());
}

void TNetPassageInfirmerieVLMAvantTarvik::ConvertirDepuisNet(const TypeNetPassageInfirmerieVLMAvantTarvik& ANet,
                                                             TypePassageInfirmerie& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t) {
  AErreur.reset();
  NetPassageInfirmerieLire(this, NetPassageInfirmerieCommunCourant(ANet), AArticle, AErreur);
  AArticle.Commentaire = ANet.Commentaire;
  NetPassageInfirmerieEleveAncien(this, ANet.IdentEleve, AArticle, AErreur);
}

void TNetPassageInfirmerieVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetPassageInfirmerieVLMAvant12_0_0& ANet,
                                                             TypePassageInfirmerie& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t) {
  AErreur.reset();
  NetPassageInfirmerieLire(this, NetPassageInfirmerieCommunAncien(ANet), AArticle, AErreur);
  TNetTexteVlmAvant1200::TexteDIdent(InstanciateurNetXiTrv::BaseXiTrvDeTable(this), ANet.IdentCommentaire,
                                     AArticle.Commentaire, GetXi());
  NetPassageInfirmerieEleveAncien(this, ANet.IdentEleve, AArticle, AErreur);
}

void TNetPassageInfirmerieVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetPassageInfirmerieVLMAvant11_0_0& ANet,
                                                             TypePassageInfirmerie& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t) {
  AErreur.reset();
  NetPassageInfirmerieLire(this, NetPassageInfirmerieCommunAncien(ANet), AArticle, AErreur);
  TNetTexteVlmAvant1200::TexteDIdent(InstanciateurNetXiTrv::BaseXiTrvDeTable(this), ANet.IdentCommentaire,
                                     AArticle.Commentaire, GetXi());
  NetPassageInfirmerieEleveAncien(this, ANet.IdentEleve, AArticle, AErreur);
}

TNetXi* TInstanciateurPassageInfirmerie::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetPassageInfirmerie>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetPassageInfirmerieVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetPassageInfirmerieVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetPassageInfirmerieVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiPassageInfirmerie::StaticClass(), u"PASSAGEINFIRMERIE", u".IFI",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
}
