#include "storage/school-life/NetTableTrv_AbsenceInternat.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_COPIES_STOCKEES(TypeNetAbsenceInternat, TypeAbsenceInternat);

MK_DEFINIR_CLASSE(TNetAbsenceInternat, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAbsenceInternatVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

template <class TStocke>
void NetTableTrvAbsenceInternatDepuisNet(TNetXiTrv* ANetXi, const TStocke& ANet, TypeAbsenceInternat& AArticle,
                                         IPtr<IResultat>& AErreur) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), ANet.IdentEleve, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroMotif =
      IdentVersNumero(base->XiMotifAbsenceEleve(), ANet.IdentMotif, false, 0, false, AErreur, proprietaire);
  AArticle.DateDebut = ANet.DateDebut;
  AArticle.DateFin = ANet.DateFin;
  AArticle.Reglee = ANet.Reglee;
  AArticle.NumeroLettreType =
      IdentVersNumero(base->XiLettreType(), ANet.IdentLettreType, false, 0, false, AErreur, proprietaire);
  AArticle.DateEcheance = ANet.DateEcheance;
  AArticle.NumeroSMSType = IdentVersNumero(base->XiSMSType(), ANet.IdentSMSType, false, 0, false, AErreur, proprietaire);
}

}  // namespace

void TNetAbsenceInternat::ConvertirDepuisNet(const TypeNetAbsenceInternat& ANet, TypeAbsenceInternat& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceInternatDepuisNet(this, ANet, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetAbsenceInternat::ConvertirVersNet(const TypeAbsenceInternat& AArticle, TypeNetAbsenceInternat& ANet,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentMotif =
      NumeroVersIdent(base->XiMotifAbsenceEleve(), AArticle.NumeroMotif, false, 0, false, AErreur, GetXi());
  ANet.IdentLettreType =
      NumeroVersIdent(base->XiLettreType(), AArticle.NumeroLettreType, false, 0, false, AErreur, GetXi());
  ANet.IdentSMSType = NumeroVersIdent(base->XiSMSType(), AArticle.NumeroSMSType, false, 0, false, AErreur, GetXi());
}

void TNetAbsenceInternatVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetAbsenceInternatVLMAvant11_0_0& ANet,
                                                           TypeAbsenceInternat& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceInternatDepuisNet(this, ANet, AArticle, AErreur);
  AArticle.EnvoyerLettre = ANet.Selectionnee;
  AArticle.EnvoyerSMS = ANet.SMSSelectionne;
}

TNetXi* TInstanciateurAbsenceInternat::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetAbsenceInternat>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetAbsenceInternatVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiAbsenceInternat::StaticClass(), u"ABSENCEINTERNAT", u".ABI",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
