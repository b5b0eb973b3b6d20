#include "storage/school-life/NetTableTrv_AbsenceEleve.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_COPIES_STOCKEES(TypeNetAbsenceEleve, TypeAbsenceEleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetAbsenceEleveVLMAvantTarvik, TypeAbsenceEleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetAbsenceEleveVLMAvant11_0_0, TypeAbsenceEleve);

MK_DEFINIR_CLASSE(TNetAbsenceEleve, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAbsenceEleveVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAbsenceEleveVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The references the three records share, translated to their numbers;
// the pupil is required.
template <class TStocke>
void NetTableTrvAbsenceEleveDepuisNet(TNetXiTrv* ANetXi, const TStocke& ANet, TypeAbsenceEleve& AArticle,
                                      IPtr<IResultat>& AErreur) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), ANet.IdentEleve, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroMotif =
      IdentVersNumero(base->XiMotifAbsenceEleve(), ANet.IdentMotif, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroLettreType =
      IdentVersNumero(base->XiLettreType(), ANet.IdentLettreType, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroSMSType =
      IdentVersNumero(base->XiSMSType(), ANet.IdentSMSType, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroProfesseur =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProfesseur, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroLettreTypeEntreprise =
      IdentVersNumero(base->XiLettreType(), ANet.IdentLettreTypeEntreprise, false, 0, false, AErreur, proprietaire);
}

// The older records' selection flags become the sending flags.
template <class TStocke>
void NetTableTrvAbsenceEleveAncienneDepuisNet(TNetXiTrv* ANetXi, const TStocke& ANet, TypeAbsenceEleve& AArticle,
                                              IPtr<IResultat>& AErreur) {
  NetTableTrvAbsenceEleveDepuisNet(ANetXi, ANet, AArticle, AErreur);
  AArticle.EnvoyerLettre = ANet.Selectionnee;
  AArticle.EnvoyerSMS = ANet.SMSSelectionne;
  AArticle.EnvoyerLettreEntreprise = ANet.SelectionneeEntreprise;
}

}  // namespace

void TNetAbsenceEleve::ConvertirDepuisNet(const TypeNetAbsenceEleve& ANet, TypeAbsenceEleve& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceEleveDepuisNet(this, ANet, AArticle, AErreur);
}

void TNetAbsenceEleve::ConvertirVersNet(const TypeAbsenceEleve& AArticle, TypeNetAbsenceEleve& ANet,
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
  ANet.IdentProfesseur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseur, false, 0, false, AErreur, GetXi());
  ANet.IdentLettreTypeEntreprise =
      NumeroVersIdent(base->XiLettreType(), AArticle.NumeroLettreTypeEntreprise, false, 0, false, AErreur, GetXi());
}

void TNetAbsenceEleveVLMAvantTarvik::ConvertirDepuisNet(const TypeNetAbsenceEleveVLMAvantTarvik& ANet,
                                                        TypeAbsenceEleve& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceEleveAncienneDepuisNet(this, ANet, AArticle, AErreur);
}

void TNetAbsenceEleveVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetAbsenceEleveVLMAvant11_0_0& ANet,
                                                        TypeAbsenceEleve& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceEleveAncienneDepuisNet(this, ANet, AArticle, AErreur);
}

TNetXi* TInstanciateurAbsenceEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetAbsenceEleve>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetAbsenceEleveVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetAbsenceEleveVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiAbsenceEleve::StaticClass(), u"ABSENCEELEVE", u".ABE",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
