#include "storage/school-life/NetTableTrv_MotifRetard.h"

#include <iterator>

#include "base/BaseXiTrv.h"
#include "services/interfaces/ServiceTrv_MotifRetard.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/school-life/NetTableTrv_MotifAbsenceEleve.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_COPIES_STOCKEES(TypeNetMotifRetard, TypeMotifRetard);

namespace NetTableTrv_MotifRetard {

// Two reasons share the code "RF".
const TypeMotifRetardParDefaut cMotifsParDefaut[13] = {
    {u"CA", &rsStockageMotifRetardConvocationAdministrative},
    {u"DI", &rsStockageMotifRetardDivers},
    {u"PR", &rsStockageMotifRetardProblemeDeReveil},
    {u"TR", &rsStockageMotifRetardProblemeDeTransport},
    {u"RF", &rsStockageMotifRetardRaisonsFamiliales},
    {u"RA", &rsStockageMotifRetardRDVAssistanteSociale},
    {u"RC", &rsStockageMotifRetardRDVCOP},
    {u"MS", &rsStockageMotifRetardRDVMedecinScolaire},
    {u"RM", &rsStockageMotifRetardRDVMedicalExterieur},
    {u"RE", &rsStockageMotifRetardReunionAutre},
    {u"RD", &rsStockageMotifRetardReunionDelegue},
    {u"RF", &rsStockageMotifRetardReunionFSE},
    {u"SE", &rsStockageMotifRetardSansExcuses},
};

}  // namespace NetTableTrv_MotifRetard

MK_DEFINIR_CLASSE(TNetMotifRetard, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMotifRetardVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMotifRetardVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMotifRetardVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxMotifRetard, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_MotifRetardLettres(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiLettreType()) : nullptr;
}

TXiClientServeur_* NetTableTrv_MotifRetardSMS(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiSMSType()) : nullptr;
}

// What the older forms share once their texts are read: the origin, which
// they did not store, comes from the label.
void NetTableTrv_MotifRetardAncien(TNetXiTrv* ANetXi, uint32_t AIdent, const Chaine& ACode, const Chaine& ALibelle,
                                   int32_t ACouleur, uint32_t AIdentLettreType, uint32_t AIdentSMSType, bool ADispense,
                                   TypeMotifRetard& AArticle, IPtr<IResultat>& AErreur) {
  AArticle.Ident = AIdent;
  AArticle.Code = ACode;
  AArticle.Libelle = ALibelle;
  AArticle.Couleur = ACouleur;
  AArticle.Dispense = ADispense;
  AArticle.NumeroLettreType = IdentVersNumero(NetTableTrv_MotifRetardLettres(ANetXi), AIdentLettreType, false, 0, false,
                                              AErreur, ANetXi->GetXi());
  AArticle.NumeroSMSType =
      IdentVersNumero(NetTableTrv_MotifRetardSMS(ANetXi), AIdentSMSType, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.OrigineCreation = TXiMotifRetard::OrigineCreationDeLibelle(ALibelle);
}

}  // namespace

void TNetMotifRetard::ConvertirDepuisNet(const TypeNetMotifRetard& ANet, TypeMotifRetard& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationMotifRetard>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), OCMR_Expl_SansExcuses + 1, u"OrigineCreation"));
  AArticle.NumeroLettreType =
      IdentVersNumero(NetTableTrv_MotifRetardLettres(this), ANet.IdentLettreType, false, 0, false, AErreur, GetXi());
  AArticle.NumeroSMSType =
      IdentVersNumero(NetTableTrv_MotifRetardSMS(this), ANet.IdentSMSType, false, 0, false, AErreur, GetXi());
}

void TNetMotifRetard::ConvertirVersNet(const TypeMotifRetard& AArticle, TypeNetMotifRetard& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentLettreType = NumeroVersIdent(NetTableTrv_MotifRetardLettres(this), AArticle.NumeroLettreType, false, 0,
                                         false, AErreur, GetXi());
  ANet.IdentSMSType =
      NumeroVersIdent(NetTableTrv_MotifRetardSMS(this), AArticle.NumeroSMSType, false, 0, false, AErreur, GetXi());
}

void TNetMotifRetardVLMAvantTarvik::ConvertirDepuisNet(const TypeNetMotifRetardVLMAvantTarvik& ANet,
                                                       TypeMotifRetard& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte2 code = ANet.Code;
  const TypeChaineCourte28 libelle = ANet.Libelle;
  NetTableTrv_MotifRetardAncien(this, ANet.Ident, code.EnChaine(), libelle.EnChaine(), ANet.Couleur,
                                ANet.IdentLettreType, ANet.IdentSMSType, ANet.Dispense, AArticle, AErreur);
}

void TNetMotifRetardVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetMotifRetardVLMAvant12_0_0& ANet,
                                                       TypeMotifRetard& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte2 code = ANet.Code;
  const TypeChaineCourte28 libelle = ANet.Libelle;
  NetTableTrv_MotifRetardAncien(this, ANet.Ident, code.EnChaine(), libelle.EnChaine(), ANet.Couleur,
                                ANet.IdentLettreType, ANet.IdentSMSType, false, AArticle, AErreur);
}

void TNetMotifRetardVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetMotifRetardVLMAvant11_0_0& ANet,
                                                       TypeMotifRetard& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_MotifRetardAncien(this, ANet.Ident, ANet.Code.EnChaine(), ANet.Libelle.EnChaine(), ANet.Couleur,
                                ANet.IdentLettreType, ANet.IdentSMSType, false, AArticle, AErreur);
}

void TGestionnaireArticlesInitiauxMotifRetard::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  using NetTableTrv_MotifRetard::cMotifsParDefaut;
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiMotifRetard* table = base != nullptr ? base->XiMotifRetard() : nullptr;
  if (ANbArticles != 0 || table == nullptr) return;
  const int32_t* couleurs = NetTableTrv_MotifAbsenceEleve::cCouleursParDefaut;
  const size_t nbCouleurs = std::size(NetTableTrv_MotifAbsenceEleve::cCouleursParDefaut);
  for (size_t i = 0; i < std::size(cMotifsParDefaut); ++i) {
    try {
      TypeMotifRetard motif;
      table->InitialiserArticle(motif);
      motif.OrigineCreation = static_cast<TypeOrigineCreationMotifRetard>(i + 1);
      motif.Code = cMotifsParDefaut[i].Code;
      motif.Libelle = LoadResString(*cMotifsParDefaut[i].Libelle);
      motif.Couleur = couleurs[i % nbCouleurs];
      if (table->FIndexOrigineCreation->NumeroPremierEgal(motif, 1) != 0) continue;
      uint32_t numero = table->FIndexLibelle->NumeroPremierEgal(motif, 1);
      if (numero == 0) {
        try {
          IPtr<IServiceMotifRetard> service;
          ServiceTrv_MotifRetard::ServiceMotifRetard(base->Services(), service);
          TypeMotifRetard modele = motif;
          service->CreerSurModele(modele, numero);
        } catch (...) {
          // A reason the service refuses is left out.
          numero = 0;
        }
      }
      if (numero == 0) continue;
      // The row found or created takes the origin; its other fields stay.
      TypeMotifRetard existant;
      table->LireArticle(numero, existant);
      existant.OrigineCreation = motif.OrigineCreation;
      table->Modifier(numero, existant);
    } catch (...) {
      // A reason that cannot take its origin is skipped; the next ones are
      // still handled.
    }
  }
}

TNetXi* TInstanciateurMotifRetard::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetMotifRetard>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetMotifRetardVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetMotifRetardVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetMotifRetardVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiMotifRetard::StaticClass(), u"MOTIFRETARD", u".MOR",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (BaseXiTrv(ANetBase) != nullptr)
    DeclarerGestionnaire(ANetBase, TXiMotifRetard::StaticClass(),
                         new TGestionnaireArticlesInitiauxMotifRetard(BaseXiTrv(ANetBase)));
  return netXi;
}
