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

MK_DEFINIR_CLASSE(TNetAbsenceEleve, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAbsenceEleveVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAbsenceEleveVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// Stored to in-memory, the fields the three records share (read by value:
// the records are packed).
template <class TStocke>
void NetTableTrvAbsenceEleveDepuisNet(TNetXiTrv* ANetXi, const TStocke& ANet, uint32_t AIdentSMSType,
                                      uint32_t AIdentProfesseur, uint32_t AIdentLettreTypeEntreprise,
                                      TypeAbsenceEleve& AArticle, IPtr<IResultat>& AErreur) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = ANet.Ident;
  AArticle.PlaceDebut = ANet.PlaceDebut;
  AArticle.PlaceFin = ANet.PlaceFin;
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), ANet.IdentEleve, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroMotif =
      IdentVersNumero(base->XiMotifAbsenceEleve(), ANet.IdentMotif, false, 0, false, AErreur, proprietaire);
  AArticle.DemiJourneesBulletin = static_cast<int32_t>(ANet.DemiJourneesBulletin);
  AArticle.CauseSante = ANet.CauseSante;
  AArticle.MotifRecevable = ANet.MotifRecevable;
  AArticle.HorsEtablissement = ANet.HorsEtablissement;
  AArticle.Reglee = ANet.Reglee;
  AArticle.NumeroLettreType =
      IdentVersNumero(base->XiLettreType(), ANet.IdentLettreType, false, 0, false, AErreur, proprietaire);
  AArticle.DateEcheance = ANet.DateEcheance;
  AArticle.NumeroSMSType = IdentVersNumero(base->XiSMSType(), AIdentSMSType, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroProfesseur =
      IdentVersNumero(base->XiProfesseur(), AIdentProfesseur, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroLettreTypeEntreprise =
      IdentVersNumero(base->XiLettreType(), AIdentLettreTypeEntreprise, false, 0, false, AErreur, proprietaire);
}

}  // namespace

void TNetAbsenceEleve::ConvertirDepuisNet(const TypeNetAbsenceEleve& ANet, TypeAbsenceEleve& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceEleveDepuisNet(this, ANet, ANet.IdentSMSType, ANet.IdentProfesseur,
                                   ANet.IdentLettreTypeEntreprise, AArticle, AErreur);
  AArticle.EnvoyerLettre = ANet.EnvoyerLettre;
  AArticle.EnvoyerSMS = ANet.EnvoyerSMS;
  AArticle.EnvoyerLettreEntreprise = ANet.EnvoyerLettreEntreprise;
}

void TNetAbsenceEleve::ConvertirVersNet(const TypeAbsenceEleve& AArticle, TypeNetAbsenceEleve& ANet,
                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  ANet.Ident = AArticle.Ident;
  ANet.PlaceDebut = AArticle.PlaceDebut;
  ANet.PlaceFin = AArticle.PlaceFin;
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentMotif =
      NumeroVersIdent(base->XiMotifAbsenceEleve(), AArticle.NumeroMotif, false, 0, false, AErreur, GetXi());
  ANet.DemiJourneesBulletin = AArticle.DemiJourneesBulletin;
  ANet.CauseSante = AArticle.CauseSante;
  ANet.MotifRecevable = AArticle.MotifRecevable;
  ANet.HorsEtablissement = AArticle.HorsEtablissement;
  ANet.Reglee = AArticle.Reglee;
  ANet.IdentLettreType =
      NumeroVersIdent(base->XiLettreType(), AArticle.NumeroLettreType, false, 0, false, AErreur, GetXi());
  ANet.DateEcheance = AArticle.DateEcheance;
  ANet.EnvoyerLettre = AArticle.EnvoyerLettre;
  ANet.IdentSMSType = NumeroVersIdent(base->XiSMSType(), AArticle.NumeroSMSType, false, 0, false, AErreur, GetXi());
  ANet.EnvoyerSMS = AArticle.EnvoyerSMS;
  ANet.IdentProfesseur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseur, false, 0, false, AErreur, GetXi());
  ANet.IdentLettreTypeEntreprise =
      NumeroVersIdent(base->XiLettreType(), AArticle.NumeroLettreTypeEntreprise, false, 0, false, AErreur, GetXi());
  ANet.EnvoyerLettreEntreprise = AArticle.EnvoyerLettreEntreprise;
}

void TNetAbsenceEleveVLMAvantTarvik::ConvertirDepuisNet(const TypeNetAbsenceEleveVLMAvantTarvik& ANet,
                                                        TypeAbsenceEleve& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceEleveDepuisNet(this, ANet, ANet.IdentSMSType, ANet.IdentProfesseur,
                                   ANet.IdentLettreTypeEntreprise, AArticle, AErreur);
  AArticle.EnvoyerLettre = ANet.Selectionnee;
  AArticle.EnvoyerSMS = ANet.SMSSelectionne;
  AArticle.EnvoyerLettreEntreprise = ANet.SelectionneeEntreprise;
}

void TNetAbsenceEleveVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetAbsenceEleveVLMAvant11_0_0& ANet,
                                                        TypeAbsenceEleve& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceEleveDepuisNet(this, ANet, ANet.IdentSMSType, ANet.IdentProfesseur,
                                   ANet.IdentLettreTypeEntreprise, AArticle, AErreur);
  AArticle.EnvoyerLettre = ANet.Selectionnee;
  AArticle.EnvoyerSMS = ANet.SMSSelectionne;
  AArticle.EnvoyerLettreEntreprise = ANet.SelectionneeEntreprise;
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
