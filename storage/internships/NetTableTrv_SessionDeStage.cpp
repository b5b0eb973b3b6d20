#include "storage/internships/NetTableTrv_SessionDeStage.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/meetings/TableTrv_DatesSession.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

MK_COPIES_STOCKEES(TypeNetSessionDeStage, TypeSessionDeStage);
MK_COPIES_STOCKEES_LECTURE(TypeNetSessionDeStageVLMAvantTarvik, TypeSessionDeStage);
MK_COPIES_STOCKEES_LECTURE(TypeNetSessionDeStageVLMAvant11_0_0, TypeSessionDeStage);

namespace {

uint32_t NetTableTrvSessionDeStageType(TNetXiTrv* ANetXi, uint32_t AIdentTypeDeStage, IPtr<IResultat>& AErreur) {
  return IdentVersNumero(TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv())->XiTypeDeStage(), AIdentTypeDeStage,
                         true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

MK_DEFINIR_CLASSE(TConvertisseurDatesSessionDeStageVLMAvantTarvik, TObjetInterfacable, nullptr)

TConvertisseurDatesSessionDeStageVLMAvantTarvik::TConvertisseurDatesSessionDeStageVLMAvantTarvik(TBaseXiTrv* ABaseXi)
    : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

bool TConvertisseurDatesSessionDeStageVLMAvantTarvik::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurDatesSessionDeStageVLMAvantTarvik, IConvertisseurPostLecture>(this, AIID,
                                                                                                       AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TConvertisseurDatesSessionDeStageVLMAvantTarvik::AjouterDates(uint32_t AIdent, TDateTime ADateDebut,
                                                                   TDateTime ADateFin) {
  FDates.insert_or_assign(AIdent, TypeIntervalDatetime::Create(ADateDebut, ADateFin));
}

void TConvertisseurDatesSessionDeStageVLMAvantTarvik::TraiterPostLecture() {
  if (FBaseXi == nullptr || FBaseXi->XiSessionDeStage() == nullptr || FBaseXi->XiDatesSession() == nullptr) return;
  for (const auto& [ident, dates] : FDates) {
    const uint32_t numero = FBaseXi->XiSessionDeStage()->GetNumeroDIdent(ident);
    // A session that was not loaded has no dates to keep.
    if (numero == 0) continue;
    try {
      TypeDatesSession ligne;
      FBaseXi->XiDatesSession()->InitialiserArticle(ligne);
      ligne.NumeroSession = numero;
      ligne.DateDebut = dates.DateDebut;
      ligne.DateFin = dates.DateFin;
      FBaseXi->XiDatesSession()->Creer(&ligne);
    } catch (...) {
      // The session stays without dates; the others still get theirs.
    }
  }
}

namespace NetTableTrv_SessionDeStage {

void EnregistrerDatesSessionDeStage(TNetXi* ANetXi, uint32_t AIdent, TDateTime ADateDebut, TDateTime ADateFin) {
  if (auto* convertisseur = dynamic_cast<TConvertisseurDatesSessionDeStageVLMAvantTarvik*>(
          ConvertisseursNetXiTrv::Convertisseur(ANetXi, cConvertisseurDatesSessionDeStage)))
    convertisseur->AjouterDates(AIdent, ADateDebut, ADateFin);
}

}  // namespace NetTableTrv_SessionDeStage

MK_DEFINIR_CLASSE(TNetSessionDeStage, TNetXiTrv, nullptr)

void TNetSessionDeStage::ConvertirDepuisNet(const TypeNetSessionDeStage& ANet, TypeSessionDeStage& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroTypeDeStage = NetTableTrvSessionDeStageType(this, ANet.IdentTypeDeStage, AErreur);
}

void TNetSessionDeStage::ConvertirVersNet(const TypeSessionDeStage& AArticle, TypeNetSessionDeStage& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentTypeDeStage = NumeroVersIdent(TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv())->XiTypeDeStage(),
                                          AArticle.NumeroTypeDeStage, true, 0, false, AErreur, GetXi());
}

MK_DEFINIR_CLASSE(TNetSessionDeStageVLMAvantTarvik, TNetXiTrv, nullptr)

void TNetSessionDeStageVLMAvantTarvik::ConvertirDepuisNet(const TypeNetSessionDeStageVLMAvantTarvik& ANet,
                                                          TypeSessionDeStage& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  const TypeChaineCourte255 libelle = ANet.Libelle;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = libelle.EnChaine();
  NetTableTrv_SessionDeStage::EnregistrerDatesSessionDeStage(this, ANet.Ident, ANet.DateDebut, ANet.DateFin);
  AArticle.NumeroTypeDeStage = NetTableTrvSessionDeStageType(this, ANet.IdentTypeDeStage, AErreur);
}

MK_DEFINIR_CLASSE(TNetSessionDeStageVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetSessionDeStageVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSessionDeStageVLMAvant11_0_0& ANet,
                                                          TypeSessionDeStage& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  const TypeChaineCourte255Ansi libelle = ANet.Libelle;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = libelle.EnChaine();
  NetTableTrv_SessionDeStage::EnregistrerDatesSessionDeStage(this, ANet.Ident, ANet.DateDebut, ANet.DateFin);
  AArticle.NumeroTypeDeStage = NetTableTrvSessionDeStageType(this, ANet.IdentTypeDeStage, AErreur);
}

TNetXi* TInstanciateurSessionDeStage::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetSessionDeStage>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSessionDeStageVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetSessionDeStageVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiSessionDeStage::StaticClass(), u"SESSIONDESTAGE", u".SDS",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
  if (netXi != nullptr && Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {20}))
    ConvertisseursNetXiTrv::AjouterTranslateur(
        netXi, NetTableTrv_SessionDeStage::cConvertisseurDatesSessionDeStage,
        new TConvertisseurDatesSessionDeStageVLMAvantTarvik(BaseXiTrv(ANetBase)));
  return netXi;
}
