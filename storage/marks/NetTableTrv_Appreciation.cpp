#include "storage/marks/NetTableTrv_Appreciation.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "queries/Requetes_SuppressionArticleTessarin.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Classe.h"

MK_COPIES_STOCKEES(TypeNetAppreciation, TypeAppreciation);
MK_COPIES_STOCKEES_LECTURE(TypeNetAppreciationVLMAvantTarvik, TypeAppreciation);
MK_COPIES_STOCKEES_LECTURE(TypeNetAppreciationVLMAvant11_0_0, TypeAppreciation);

MK_DEFINIR_CLASSE(TNetAppreciation, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAppreciationVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAppreciationVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The references and the fields common to the current form and the grades
// product's form below 20, which has the same fields.
template <class TStocke>
void NetTableTrvAppreciationDepuisNet(TNetXiTrv* ANetXi, const TStocke& ANet, TypeAppreciation& AArticle,
                                      IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), ANet.IdentEleve, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroClasse = IdentVersNumero(base->XiClasse(), ANet.IdentClasse, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroService =
      IdentVersNumero(base->XiService(), ANet.IdentService, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroPeriodeNotation =
      IdentVersNumero(base->XiPeriodeNotation(), ANet.IdentPeriode, false, 0, false, AErreur, proprietaire);
  AArticle.Evolution = static_cast<TypeEvolution>(
      ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(ANet.Evolution & 0xFF), 4, u"Evolution"));
}

}  // namespace

namespace NetTableTrv_Appreciation {

void AbandonSiEleveHistorique(TNetXiTrv* ANetXi, uint32_t AIdentEleve, uint32_t ANumeroEleve,
                              IPtr<IResultat>& AErreur) {
  if (ANumeroEleve != 0) return;
  AErreur.reset();
  auto* separation = dynamic_cast<TConvertisseurEleveHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, u"SeparationEleveHistoriqueVLM"));
  if (separation == nullptr || !separation->TranslaterHistorique(AIdentEleve).Historique) return;
  AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
}

void SignalerSuppressionClient(TNetXiTrv* ANetXi, bool ASuppressionClient, uint32_t ANumero) {
  if (!ASuppressionClient || !InstanciateurNetXiTrv::EstBaseTessarin(ANetXi->GetNetBase())) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  if (base->RequetesSuppressionArticleTessarin() == nullptr) return;
  Chaine nomClasse;
  ANetXi->GetNomClasseTable(nomClasse);
  base->RequetesSuppressionArticleTessarin()->EnregistrerSuppression(nomClasse, ANumero);
}

}  // namespace NetTableTrv_Appreciation

void TNetAppreciation::ConvertirDepuisNet(const TypeNetAppreciation& ANet, TypeAppreciation& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvAppreciationDepuisNet(this, ANet, AArticle, AErreur);
}

void TNetAppreciation::ConvertirVersNet(const TypeAppreciation& AArticle, TypeNetAppreciation& ANet,
                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiClientServeur_* proprietaire = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, false, 0, false, AErreur, proprietaire);
  ANet.IdentClasse = NumeroVersIdent(base->XiClasse(), AArticle.NumeroClasse, true, 0, false, AErreur, proprietaire);
  ANet.IdentService =
      NumeroVersIdent(base->XiService(), AArticle.NumeroService, false, 0, false, AErreur, proprietaire);
  ANet.IdentPeriode = NumeroVersIdent(base->XiPeriodeNotation(), AArticle.NumeroPeriodeNotation, false, 0, false,
                                      AErreur, proprietaire);
  ANet.Evolution = static_cast<uint16_t>(AArticle.Evolution);
}

void TNetAppreciationVLMAvantTarvik::ConvertirDepuisNet(const TypeNetAppreciationVLMAvantTarvik& ANet,
                                                        TypeAppreciation& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvAppreciationDepuisNet(this, ANet, AArticle, AErreur);
  NetTableTrv_Appreciation::AbandonSiEleveHistorique(this, ANet.IdentEleve, AArticle.NumeroEleve, AErreur);
}

void TNetAppreciationVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetAppreciationVLMAvant11_0_0& ANet,
                                                        TypeAppreciation& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiClientServeur_* proprietaire = GetXi();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), ANet.IdentEleve, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroClasse = IdentVersNumero(base->XiClasse(), ANet.IdentClasse, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroService =
      IdentVersNumero(base->XiService(), ANet.IdentService, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroPeriodeNotation =
      IdentVersNumero(base->XiPeriodeNotation(), ANet.IdentPeriode, false, 0, false, AErreur, proprietaire);
  // The zone's meaning depends on the rank; higher ranks leave the text and
  // the trend as a new row has them.
  if (ANet.Rang <= 7 || ANet.Rang == 9)
    AArticle.Intitule = ANet.Zone.EnChaine();
  else if (ANet.Rang == 8)
    AArticle.Evolution =
        static_cast<TypeEvolution>(ValeurEnumerationStockee(this, AErreur, ANet.Zone.FLongueur, 4, u"Evolution"));
  NetTableTrv_Appreciation::AbandonSiEleveHistorique(this, ANet.IdentEleve, AArticle.NumeroEleve, AErreur);
}

void TNetAppreciationVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                         IPtr<IResultat>& AErreur, void*) {
  AErreur.reset();
  const auto* stocke = static_cast<const TypeNetAppreciationVLMAvant11_0_0*>(AAdresseStocke);
  NetTableTrv_Appreciation::SignalerSuppressionClient(this, stocke->SuppressionClient, ANumero);
}

TNetXi* TInstanciateurAppreciation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetAppreciation>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetAppreciationVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetAppreciationVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiAppreciation::StaticClass(), u"APPRECIATION", u".APS",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
