#include "storage/school-life/NetTableTrv_Retard.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_COPIES_STOCKEES(TypeNetRetard, TypeRetard);

MK_DEFINIR_CLASSE(TNetRetard, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRetardVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRetardVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The tables a late arrival refers to; each nil when the base object has
// none.
struct TypeNetTableTrv_RetardTables {
  TXiClientServeur_* Eleves = nullptr;
  TXiClientServeur_* Motifs = nullptr;
  TXiClientServeur_* LettresTypes = nullptr;
  TXiClientServeur_* SMSTypes = nullptr;
  TXiClientServeur_* Professeurs = nullptr;
};

TypeNetTableTrv_RetardTables NetTableTrv_RetardTables(TNetXiTrv* ANetXi) {
  TypeNetTableTrv_RetardTables tables;
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  if (base == nullptr) return tables;
  tables.Eleves = base->XiEleve();
  tables.Motifs = base->XiMotifRetard();
  tables.LettresTypes = base->XiLettreType();
  tables.SMSTypes = base->XiSMSType();
  tables.Professeurs = base->XiProfesseur();
  return tables;
}

// Every form holds the same fields, the older ones naming the three
// sending flags differently.
struct TypeNetTableTrv_RetardChamps {
  uint32_t Ident, Place, IdentEleve, IdentMotif;
  bool Regle;
  uint32_t IdentLettreType;
  double DateEcheance;
  bool EnvoyerLettre;
  uint32_t IdentSMSType;
  bool EnvoyerSMS;
  uint32_t Duree, IdentProfesseur, IdentLettreTypeEntreprise;
  bool EnvoyerLettreEntreprise;
};

template <class TStocke>
TypeNetTableTrv_RetardChamps NetTableTrv_RetardChampsAnciens(const TStocke& ANet) {
  return {ANet.Ident,
          ANet.Place,
          ANet.IdentEleve,
          ANet.IdentMotif,
          ANet.Regle,
          ANet.IdentLettreType,
          ANet.DateEcheance,
          ANet.Selectionne,
          ANet.IdentSMSType,
          ANet.SMSSelectionne,
          ANet.Duree,
          ANet.IdentProfesseur,
          ANet.IdentLettreTypeEntreprise,
          ANet.SelectionneEntreprise};
}

void NetTableTrv_RetardDepuisChamps(TNetXiTrv* ANetXi, const TypeNetTableTrv_RetardChamps& AChamps,
                                    TypeRetard& AArticle, IPtr<IResultat>& AErreur) {
  const TypeNetTableTrv_RetardTables tables = NetTableTrv_RetardTables(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = AChamps.Ident;
  AArticle.Place = AChamps.Place;
  AArticle.Regle = AChamps.Regle;
  AArticle.DateEcheance = AChamps.DateEcheance;
  AArticle.EnvoyerLettre = AChamps.EnvoyerLettre;
  AArticle.EnvoyerSMS = AChamps.EnvoyerSMS;
  AArticle.Duree = AChamps.Duree;
  AArticle.EnvoyerLettreEntreprise = AChamps.EnvoyerLettreEntreprise;
  AArticle.NumeroEleve = IdentVersNumero(tables.Eleves, AChamps.IdentEleve, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroMotif = IdentVersNumero(tables.Motifs, AChamps.IdentMotif, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroLettreType =
      IdentVersNumero(tables.LettresTypes, AChamps.IdentLettreType, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroSMSType =
      IdentVersNumero(tables.SMSTypes, AChamps.IdentSMSType, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroLettreTypeEntreprise =
      IdentVersNumero(tables.LettresTypes, AChamps.IdentLettreTypeEntreprise, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroProfesseur =
      IdentVersNumero(tables.Professeurs, AChamps.IdentProfesseur, false, 0, false, AErreur, proprietaire);
}

}  // namespace

void TNetRetard::ConvertirDepuisNet(const TypeNetRetard& ANet, TypeRetard& AArticle, IPtr<IResultat>& AErreur,
                                    uint8_t) {
  AErreur.reset();
  const TypeNetTableTrv_RetardChamps champs{ANet.Ident,
                                            ANet.Place,
                                            ANet.IdentEleve,
                                            ANet.IdentMotif,
                                            ANet.Regle,
                                            ANet.IdentLettreType,
                                            ANet.DateEcheance,
                                            ANet.EnvoyerLettre,
                                            ANet.IdentSMSType,
                                            ANet.EnvoyerSMS,
                                            ANet.Duree,
                                            ANet.IdentProfesseur,
                                            ANet.IdentLettreTypeEntreprise,
                                            ANet.EnvoyerLettreEntreprise};
  NetTableTrv_RetardDepuisChamps(this, champs, AArticle, AErreur);
}

void TNetRetard::ConvertirVersNet(const TypeRetard& AArticle, TypeNetRetard& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                  uint8_t) {
  AErreur.reset();
  const TypeNetTableTrv_RetardTables tables = NetTableTrv_RetardTables(this);
  TXiClientServeur_* proprietaire = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(tables.Eleves, AArticle.NumeroEleve, true, 0, false, AErreur, proprietaire);
  ANet.IdentMotif = NumeroVersIdent(tables.Motifs, AArticle.NumeroMotif, false, 0, false, AErreur, proprietaire);
  ANet.IdentLettreType =
      NumeroVersIdent(tables.LettresTypes, AArticle.NumeroLettreType, false, 0, false, AErreur, proprietaire);
  ANet.IdentSMSType = NumeroVersIdent(tables.SMSTypes, AArticle.NumeroSMSType, false, 0, false, AErreur, proprietaire);
  ANet.IdentLettreTypeEntreprise =
      NumeroVersIdent(tables.LettresTypes, AArticle.NumeroLettreTypeEntreprise, false, 0, false, AErreur, proprietaire);
  ANet.IdentProfesseur =
      NumeroVersIdent(tables.Professeurs, AArticle.NumeroProfesseur, false, 0, false, AErreur, proprietaire);
}

void TNetRetardVLMAvantTarvik::ConvertirDepuisNet(const TypeNetRetardVLMAvantTarvik& ANet, TypeRetard& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RetardDepuisChamps(this, NetTableTrv_RetardChampsAnciens(ANet), AArticle, AErreur);
}

void TNetRetardVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetRetardVLMAvant11_0_0& ANet, TypeRetard& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RetardDepuisChamps(this, NetTableTrv_RetardChampsAnciens(ANet), AArticle, AErreur);
}

TNetXi* TInstanciateurRetard::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetRetard>(),
                                           {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRetardVLMAvant11_0_0>()),
                                            FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRetardVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiRetard::StaticClass(), u"RETARD", u".RET",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
