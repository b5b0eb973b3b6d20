#include "storage/school-life/NetTableTrv_MotifAbsenceEleve.h"

#include <algorithm>
#include <array>

#include "base/BaseXiTrv.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceEleve.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_COPIES_STOCKEES(TypeNetMotifAbsenceEleve, TypeMotifAbsenceEleve);

namespace NetTableTrv_MotifAbsenceEleve {

// The labels are the grades product's own, in capitals and cut at 25
// characters; two reasons share the code "RF".
const TypeMotifAbsenceEleveParDefaut cMotifsParDefaut[18] = {
    {u"99", u"INFIRMERIE"},
    {u"MA", u"MALADIE AVEC CERTIFICAT"},
    {u"ML", u"MALADIE SANS CERTIFICAT"},
    {u"RM", u"RDV MEDICAL EXTERIEUR"},
    {u"VM", u"VISITE MEDICALE"},
    {u"CA", u"CONVOCATION ADMINISTRATIV"},
    {u"DI", u"DIVERS"},
    {u"ET", u"EXCLUSION TEMPORAIRE"},
    {u"TR", u"PROBLEME DE TRANSPORT"},
    {u"RF", u"RAISON FAMILIALE"},
    {u"RA", u"RDV ASSISTANTE SOCIALE"},
    {u"RC", u"RDV COP"},
    {u"RE", u"REUNION (AUTRE)"},
    {u"RD", u"REUNION DELEGUES"},
    {u"RF", u"REUNION FSE"},
    {u"SE", u"SANS EXCUSES"},
    {u"SS", u"SORTIE SCOLAIRE OU PEDAGO"},
    {u"ST", u"STAGE EN ENTREPRISE"},
};

const int32_t cCouleursParDefaut[12] = {0xFFFF00, 0xFF00FF, 0xFF0000, 0x00FFFF, 0x00FF00, 0x0000FF,
                                        0x808000, 0x800080, 0x800000, 0x008000, 0x008080, 0x000080};

}  // namespace NetTableTrv_MotifAbsenceEleve

MK_DEFINIR_CLASSE(TNetMotifAbsenceEleve, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMotifAbsenceEleveVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMotifAbsenceEleveVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxMotifAbsenceEleve, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_MotifAbsenceEleveLettres(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiLettreType()) : nullptr;
}

TXiClientServeur_* NetTableTrv_MotifAbsenceEleveSMS(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiSMSType()) : nullptr;
}

// What the older forms share once their texts are read: the origin, which
// they did not store, comes from the label.
void NetTableTrv_MotifAbsenceEleveAncien(TNetXiTrv* ANetXi, uint32_t AIdent, const Chaine& ACode,
                                         const Chaine& ALibelle, int32_t ACouleur, bool ASante, bool ARecevable,
                                         bool AHorsEtablissement, uint32_t AIdentLettreType, bool ADispense,
                                         uint32_t AIdentSMSType, TypeMotifAbsenceEleve& AArticle,
                                         IPtr<IResultat>& AErreur) {
  AArticle.Ident = AIdent;
  AArticle.Code = ACode;
  AArticle.Libelle = ALibelle;
  AArticle.Couleur = ACouleur;
  AArticle.Sante = ASante;
  AArticle.Recevable = ARecevable;
  AArticle.HorsEtablissement = AHorsEtablissement;
  AArticle.Dispense = ADispense;
  AArticle.NumeroLettreType = IdentVersNumero(NetTableTrv_MotifAbsenceEleveLettres(ANetXi), AIdentLettreType, false, 0,
                                              false, AErreur, ANetXi->GetXi());
  AArticle.NumeroSMSType = IdentVersNumero(NetTableTrv_MotifAbsenceEleveSMS(ANetXi), AIdentSMSType, false, 0, false,
                                           AErreur, ANetXi->GetXi());
  AArticle.OrigineCreation = TXiMotifAbsenceEleve::OrigineCreationDeLibelle(ALibelle);
}

}  // namespace

void TNetMotifAbsenceEleve::ConvertirDepuisNet(const TypeNetMotifAbsenceEleve& ANet, TypeMotifAbsenceEleve& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationMotifAbsenceEleve>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), OCMAE_Expl_StageEntreprise + 1, u"OrigineCreation"));
  AArticle.NumeroLettreType = IdentVersNumero(NetTableTrv_MotifAbsenceEleveLettres(this), ANet.IdentLettreType, false,
                                              0, false, AErreur, GetXi());
  AArticle.NumeroSMSType =
      IdentVersNumero(NetTableTrv_MotifAbsenceEleveSMS(this), ANet.IdentSMSType, false, 0, false, AErreur, GetXi());
}

void TNetMotifAbsenceEleve::ConvertirVersNet(const TypeMotifAbsenceEleve& AArticle, TypeNetMotifAbsenceEleve& ANet,
                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentLettreType = NumeroVersIdent(NetTableTrv_MotifAbsenceEleveLettres(this), AArticle.NumeroLettreType, false,
                                         0, false, AErreur, GetXi());
  ANet.IdentSMSType = NumeroVersIdent(NetTableTrv_MotifAbsenceEleveSMS(this), AArticle.NumeroSMSType, false, 0, false,
                                      AErreur, GetXi());
}

void TNetMotifAbsenceEleveVLMAvantTarvik::ConvertirDepuisNet(const TypeNetMotifAbsenceEleveVLMAvantTarvik& ANet,
                                                             TypeMotifAbsenceEleve& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t) {
  AErreur.reset();
  const TypeChaineCourte2 code = ANet.Code;
  const TypeChaineCourte28 libelle = ANet.Libelle;
  NetTableTrv_MotifAbsenceEleveAncien(this, ANet.Ident, code.EnChaine(), libelle.EnChaine(), ANet.Couleur, ANet.Sante,
                                      ANet.Recevable, ANet.HorsEtablissement, ANet.IdentLettreType, ANet.Dispense,
                                      ANet.IdentSMSType, AArticle, AErreur);
}

void TNetMotifAbsenceEleveVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetMotifAbsenceEleveVLMAvant11_0_0& ANet,
                                                             TypeMotifAbsenceEleve& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t) {
  AErreur.reset();
  NetTableTrv_MotifAbsenceEleveAncien(this, ANet.Ident, ANet.Code.EnChaine(), ANet.Libelle.EnChaine(), ANet.Couleur,
                                      ANet.Sante, ANet.Recevable, ANet.HorsEtablissement, ANet.IdentLettreType,
                                      ANet.Dispense, ANet.IdentSMSType, AArticle, AErreur);
}

void TGestionnaireArticlesInitiauxMotifAbsenceEleve::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  using namespace NetTableTrv_MotifAbsenceEleve;
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiMotifAbsenceEleve* table = base != nullptr ? base->XiMotifAbsenceEleve() : nullptr;
  if (ANbArticles != 0 || table == nullptr) return;
  // The reasons of the establishment itself, not the outside ones.
  static const std::array<ChaineVue, 7> cDansEtablissement = {
      u"REUNION FSE",     u"REUNION DELEGUES",       u"INFIRMERIE",
      u"VISITE MEDICALE", u"RDV ASSISTANTE SOCIALE", u"CONVOCATION ADMINISTRATIV",
      u"RDV COP"};
  for (size_t i = 0; i < std::size(cMotifsParDefaut); ++i) {
    const auto origine = static_cast<TypeOrigineCreationMotifAbsenceEleve>(i + 1);
    const ChaineVue libelle = cMotifsParDefaut[i].Libelle;
    try {
      TypeMotifAbsenceEleve cle{};
      cle.OrigineCreation = origine;
      if (table->FIndexOrigineCreation->NumeroPremierEgal(cle, 1) != 0) continue;
      cle.Libelle = Chaine(libelle);
      const uint32_t numero = table->FIndexLibelle->NumeroPremierEgal(cle, 1);
      if (numero != 0) {
        TypeMotifAbsenceEleve motif;
        table->LireArticle(numero, motif);
        motif.OrigineCreation = origine;
        table->Modifier(numero, motif);
        continue;
      }
      TypeMotifAbsenceEleve motif;
      table->InitialiserArticle(motif);
      motif.OrigineCreation = origine;
      motif.Libelle = Chaine(libelle);
      motif.Code = cMotifsParDefaut[i].Code;
      motif.Couleur = cCouleursParDefaut[i % std::size(cCouleursParDefaut)];
      motif.Sante = i < 5;
      motif.Dispense = false;
      motif.Recevable = libelle != u"SANS EXCUSES";
      motif.HorsEtablissement =
          std::find(cDansEtablissement.begin(), cDansEtablissement.end(), libelle) == cDansEtablissement.end();
      IPtr<IServiceMotifAbsenceEleve> service;
      ServiceTrv_MotifAbsenceEleve::ServiceMotifAbsenceEleve(base->Services(), service);
      uint32_t cree = 0;
      service->CreerSurModele(motif, cree);
    } catch (...) {
      // A reason that cannot be put in place is skipped; the next ones are
      // still handled.
    }
  }
}

TNetXi* TInstanciateurMotifAbsenceEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetMotifAbsenceEleve>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetMotifAbsenceEleveVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetMotifAbsenceEleveVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiMotifAbsenceEleve::StaticClass(), u"MOTIFABSENCEELEVE", u".MOS",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (BaseXiTrv(ANetBase) != nullptr)
    DeclarerGestionnaire(ANetBase, TXiMotifAbsenceEleve::StaticClass(),
                         new TGestionnaireArticlesInitiauxMotifAbsenceEleve(BaseXiTrv(ANetBase)));
  return netXi;
}
