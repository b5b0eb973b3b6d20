#include "storage/school-life/NetTableTrv_AbsenceRepas.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_COPIES_STOCKEES(TypeNetAbsenceRepas, TypeAbsenceRepas);

MK_DEFINIR_CLASSE(TNetAbsenceRepas, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAbsenceRepasVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

template <class TStocke>
void NetTableTrvAbsenceRepasDepuisNet(TNetXiTrv* ANetXi, const TStocke& ANet, TypeAbsenceRepas& AArticle,
                                      IPtr<IResultat>& AErreur) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), ANet.IdentEleve, true, 0, false, AErreur, proprietaire);
  AArticle.DateRepas = ANet.DateRepas;
  AArticle.GenreAbsenceRepas = ANet.GenreAbsenceRepas;
  AArticle.Reglee = ANet.Reglee;
  AArticle.NumeroLettreType =
      IdentVersNumero(base->XiLettreType(), ANet.IdentLettreType, false, 0, false, AErreur, proprietaire);
  AArticle.DateEcheance = ANet.DateEcheance;
  AArticle.NumeroSMSType = IdentVersNumero(base->XiSMSType(), ANet.IdentSMSType, false, 0, false, AErreur, proprietaire);
}

}  // namespace

void TNetAbsenceRepas::ConvertirDepuisNet(const TypeNetAbsenceRepas& ANet, TypeAbsenceRepas& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceRepasDepuisNet(this, ANet, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetAbsenceRepas::ConvertirVersNet(const TypeAbsenceRepas& AArticle, TypeNetAbsenceRepas& ANet,
                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentLettreType =
      NumeroVersIdent(base->XiLettreType(), AArticle.NumeroLettreType, false, 0, false, AErreur, GetXi());
  ANet.IdentSMSType = NumeroVersIdent(base->XiSMSType(), AArticle.NumeroSMSType, false, 0, false, AErreur, GetXi());
}

void TNetAbsenceRepasVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetAbsenceRepasVLMAvant11_0_0& ANet,
                                                        TypeAbsenceRepas& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceRepasDepuisNet(this, ANet, AArticle, AErreur);
  AArticle.EnvoyerLettre = ANet.Selectionnee;
  AArticle.EnvoyerSMS = ANet.SMSSelectionne;
}

TNetXi* TInstanciateurAbsenceRepas::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetAbsenceRepas>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetAbsenceRepasVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiAbsenceRepas::StaticClass(), u"ABSENCEREPAS", u".ABR",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
