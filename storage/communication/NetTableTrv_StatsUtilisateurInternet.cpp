#include "storage/communication/NetTableTrv_StatsUtilisateurInternet.h"

#include <cstring>

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

MK_COPIES_STOCKEES(TypeNetStatsUtilisateurInternet, TypeStatsUtilisateurInternet);

namespace {

// Ident, space, rank and connections: what every format copies.
void NetTableTrvStatsUtilisateurInternetCopier(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                               TypeStatsUtilisateurInternet& AArticle, uint32_t AIdent, uint8_t AEspace,
                                               uint32_t ARang, const void* AConnexionStockee) {
  // The stored months sit at an odd offset of the packed record: copied out
  // before they are read.
  uint32_t connexion[12];
  std::memcpy(connexion, AConnexionStockee, sizeof(connexion));
  AArticle.Ident = AIdent;
  AArticle.Espace = static_cast<TypeGenreEspace>(
      ValeurEnumerationStockee(ANetXi, AErreur, AEspace, static_cast<uint8_t>(kNombreGenresEspace), u"Espace"));
  AArticle.RangUtilisateur = ARang;
  for (int mois = 0; mois < cNbMoisDomaineJour; ++mois) {
    const uint32_t jours = connexion[mois];
    for (int i = 0; i < 4; ++i) AArticle.Connexion.FValeurs[mois].FOctets[i] = static_cast<uint8_t>(jours >> (8 * i));
  }
  AArticle.NumeroUtilisateur = 0;
}

}  // namespace

namespace NetTableTrv_StatsUtilisateurInternet {

TXiClientServeur_* TableDEspace(TBaseXiTrv* ABase, uint8_t AEspace) {
  if (ABase == nullptr) return nullptr;
  switch (AEspace & 0x7F) {
    case Espace_Professeur: return ABase->XiProfesseur();
    case Espace_Parent: return ABase->XiResponsable();
    case Espace_Eleve: return ABase->XiEleve();
    case Espace_Entreprise: return ABase->XiMaitreDeStage();
    case Espace_Academie: return ABase->XiInspecteurPedagogique();
    case Espace_Etablissement: return ABase->XiPersonnel();
    default: return nullptr;
  }
}

uint32_t NumeroResponsableDeRang(const std::vector<uint32_t>& ANumeros, uint32_t ARang) {
  if (ANumeros.empty()) return 0;
  if (ARang >= 1 && ARang <= ANumeros.size()) return ANumeros[ARang - 1];
  return ANumeros.front();
}

}  // namespace NetTableTrv_StatsUtilisateurInternet

using namespace NetTableTrv_StatsUtilisateurInternet;

MK_DEFINIR_CLASSE(TNetStatsUtilisateurInternet, TNetXiTrv, nullptr)

void TNetStatsUtilisateurInternet::ConvertirDepuisNet(const TypeNetStatsUtilisateurInternet& ANet,
                                                      TypeStatsUtilisateurInternet& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  const TypeNetStatsUtilisateurInternet net = ANet;
  NetTableTrvStatsUtilisateurInternetCopier(this, AErreur, AArticle, net.Ident, net.Espace, net.RangUtilisateur,
                                            &ANet.Connexion);
  TXiClientServeur_* table = TableDEspace(InstanciateurNetXiTrv::BaseXiTrvDeTable(this), net.Espace);
  if (table != nullptr)
    AArticle.NumeroUtilisateur = IdentVersNumero(table, net.IdentUtilisateur, true, 0, false, AErreur, GetXi());
}

void TNetStatsUtilisateurInternet::ConvertirVersNet(const TypeStatsUtilisateurInternet& AArticle,
                                                    TypeNetStatsUtilisateurInternet& ANet, IPtr<IResultat>& AErreur,
                                                    uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
  ANet.Espace = static_cast<uint8_t>(AArticle.Espace);
  uint32_t connexion[12];
  for (int mois = 0; mois < cNbMoisDomaineJour; ++mois) {
    uint32_t jours = 0;
    for (int i = 0; i < 4; ++i) jours |= static_cast<uint32_t>(AArticle.Connexion.FValeurs[mois].FOctets[i]) << (8 * i);
    connexion[mois] = jours;
  }
  std::memcpy(&ANet.Connexion, connexion, sizeof(connexion));
  TXiClientServeur_* table =
      TableDEspace(InstanciateurNetXiTrv::BaseXiTrvDeTable(this), static_cast<uint8_t>(AArticle.Espace));
  ANet.IdentUtilisateur =
      table != nullptr ? NumeroVersIdent(table, AArticle.NumeroUtilisateur, true, 0, false, AErreur, GetXi()) : 0;
}

namespace {

// An inspector of an old grades base: the old agent's ident through the
// base's translator, then the inspectors table (required).
uint32_t NetTableTrvStatsUtilisateurInternetInspecteur(TNetXiTrv* ANetXi, uint32_t AIdentAgent,
                                                       IPtr<IResultat>& AErreur) {
  const uint32_t ident = ConvertisseursNetXiTrv::Translater(ANetXi, u"AgentVlmEnInspecteurPedagogique", AIdentAgent);
  return IdentVersNumero(TableDEspace(InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi), Espace_Academie), ident, true, 0,
                         false, AErreur, ANetXi->GetXi());
}

}  // namespace

MK_DEFINIR_CLASSE(TNetStatsUtilisateurInternetVLMAvant12_0_0, TNetXiTrv, nullptr)

void TNetStatsUtilisateurInternetVLMAvant12_0_0::ConvertirDepuisNet(
    const TypeNetStatsUtilisateurInternetVLMAvant12_0_0& ANet, TypeStatsUtilisateurInternet& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  const TypeNetStatsUtilisateurInternetVLMAvant12_0_0 net = ANet;
  NetTableTrvStatsUtilisateurInternetCopier(this, AErreur, AArticle, net.Ident, net.Espace, net.RangUtilisateur,
                                            &ANet.Connexion);
  switch (net.Espace & 0x7F) {
    case Espace_Academie:
      AArticle.NumeroUtilisateur = NetTableTrvStatsUtilisateurInternetInspecteur(this, net.IdentUtilisateur, AErreur);
      break;
    case Espace_Etablissement: break;
    default:
      if (TXiClientServeur_* table = TableDEspace(InstanciateurNetXiTrv::BaseXiTrvDeTable(this), net.Espace))
        AArticle.NumeroUtilisateur = IdentVersNumero(table, net.IdentUtilisateur, true, 0, false, AErreur, GetXi());
      break;
  }
}

MK_DEFINIR_CLASSE(TNetStatsUtilisateurInternetVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetStatsUtilisateurInternetVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetStatsUtilisateurInternetVLMAvant11_0_0& ANet, TypeStatsUtilisateurInternet& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  const TypeNetStatsUtilisateurInternetVLMAvant11_0_0 net = ANet;
  NetTableTrvStatsUtilisateurInternetCopier(this, AErreur, AArticle, net.Ident, net.Espace, net.RangUtilisateur,
                                            &ANet.Connexion);
  switch (net.Espace & 0x7F) {
    case Espace_Professeur:
    case Espace_Eleve:
    case Espace_Entreprise:
      AArticle.NumeroUtilisateur =
          IdentVersNumero(TableDEspace(InstanciateurNetXiTrv::BaseXiTrvDeTable(this), net.Espace), net.IdentUtilisateur,
                          true, 0, false, AErreur, GetXi());
      break;
    case Espace_Academie:
      AArticle.NumeroUtilisateur = NetTableTrvStatsUtilisateurInternetInspecteur(this, net.IdentUtilisateur, AErreur);
      break;
    case Espace_Parent:
      if (net.IdentUtilisateur != 0)
        AArticle.NumeroUtilisateur =
            NumeroResponsableDeRang(NumerosResponsablesDIdent(net.IdentUtilisateur), net.RangUtilisateur);
      break;
    default: break;
  }
}

std::vector<uint32_t> TNetStatsUtilisateurInternetVLMAvant11_0_0::NumerosResponsablesDIdent(uint32_t) { return {}; }

TNetXi* TInstanciateurStatsUtilisateurInternet::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetStatsUtilisateurInternet>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetStatsUtilisateurInternetVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetStatsUtilisateurInternetVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiStatsUtilisateurInternet::StaticClass(), u"STATSUTILISATEURINTERNET", u".STU",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
