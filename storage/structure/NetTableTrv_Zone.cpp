#include "storage/structure/NetTableTrv_Zone.h"


#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_Zone.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetZone, TypeZone);
MK_COPIES_STOCKEES_LECTURE(TypeNetZoneTrvAvant20_0_0, TypeZone);

namespace {

bool NetTableTrvZoneSuppression(uint8_t AGenre) { return NetCommandeDeGenre(AGenre) == TypeNetCommande::S; }

TypeOrigineCreationZone NetTableTrvZoneOrigine(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                               TypeOrigineCreationZone AOrigine) {
  return static_cast<TypeOrigineCreationZone>(ValeurEnumerationStockee(
      ANetXi, AErreur, static_cast<uint8_t>(AOrigine), OCZ_Pre_PUSecteur + 1, u"OrigineCreation"));
}

// A zone read from a format without origin.
void NetTableTrvZoneSansOrigine(TypeZone& AArticle, uint32_t AIdent, const Chaine& ALibelle) {
  AArticle.Ident = AIdent;
  AArticle.Libelle = ALibelle;
  AArticle.OrigineCreation = NetTableTrv_Zone::OrigineCreationDeLibelle(ALibelle);
  AArticle.Ordre = 0;
}

}  // namespace

namespace NetTableTrv_Zone {

TypeOrigineCreationZone OrigineCreationDeLibelle(const Chaine& ALibelle) {
  // The labels the older formats wrote, whatever the translation of today.
  static constexpr struct {
    const char16_t* Libelle;
    TypeOrigineCreationZone Origine;
  } cLibelles[] = {{u"PR Académie", OCZ_Pre_PRAcademie},           {u"Étranger", OCZ_Pre_Etranger},
                   {u"PU Académie", OCZ_Pre_PUAcademie},           {u"PU Hors Académie", OCZ_Pre_PUHorsAcademie},
                   {u"PU Hors Secteur", OCZ_Pre_PUHorsSecteur},    {u"PU Secteur", OCZ_Pre_PUSecteur}};
  for (const auto& l : cLibelles)
    if (AnsiSameText(ALibelle, l.Libelle)) return l.Origine;
  return OCZ_Utilisateur;
}

}  // namespace NetTableTrv_Zone

MK_DEFINIR_CLASSE(TNetZone, TNetXiTrv, nullptr)

void TNetZone::ConvertirDepuisNet(const TypeNetZone& ANet, TypeZone& AArticle, IPtr<IResultat>& AErreur,
                                  uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvZoneSuppression(AGenre)) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrvZoneOrigine(this, AErreur, ANet.OrigineCreation);
  AArticle.Ordre = 0;
}

void TNetZone::ConvertirVersNet(const TypeZone& AArticle, TypeNetZone& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvZoneSuppression(AGenre)) return;
  CopierChampsVersNet(AArticle, ANet);
}

MK_DEFINIR_CLASSE(TNetZoneTrvAvant20_0_0, TNetXiTrv, nullptr)

void TNetZoneTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetZoneTrvAvant20_0_0& ANet, TypeZone& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvZoneSuppression(AGenre)) return;
  const TypeChaineCourte20 libelle = ANet.Libelle;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrvZoneOrigine(this, AErreur, ANet.OrigineCreation);
  AArticle.Libelle = libelle.EnChaine();
  AArticle.Ordre = 0;
}

MK_DEFINIR_CLASSE(TNetZoneVLMAvant12_0_0, TNetXiTrv, nullptr)

void TNetZoneVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetZoneVLMAvant12_0_0& ANet, TypeZone& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvZoneSuppression(AGenre)) return;
  const TypeChaineCourte20 libelle = ANet.Libelle;
  NetTableTrvZoneSansOrigine(AArticle, ANet.Ident, libelle.EnChaine());
}

MK_DEFINIR_CLASSE(TNetZoneVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetZoneVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetZoneVLMAvant11_0_0& ANet, TypeZone& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvZoneSuppression(AGenre)) return;
  NetTableTrvZoneSansOrigine(AArticle, ANet.Ident, ANet.Libelle.EnChaine());
}

MK_DEFINIR_CLASSE(TNetZoneTessarinVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetZoneTessarinVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetZoneTessarinVLMAvant11_0_0& ANet,
                                                        TypeZone& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrvZoneSuppression(AGenre)) return;
  // The grade book's display order is not taken over.
  NetTableTrvZoneSansOrigine(AArticle, ANet.Ident, ANet.Libelle.EnChaine());
}

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxZone, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TGestionnaireArticlesInitiauxZone::InitialiserArticlesPredefinis(bool AServeur) {
  static constexpr TypeOrigineCreationZone cOrigines[] = {OCZ_Pre_PRAcademie,    OCZ_Pre_Etranger,
                                                          OCZ_Pre_PUSecteur,     OCZ_Pre_PUHorsSecteur,
                                                          OCZ_Pre_PUAcademie,    OCZ_Pre_PUHorsAcademie};
  for (TypeOrigineCreationZone origine : cOrigines)
    InitialiserZone(AServeur, TXiZone::LibelleDeOrigine(origine), origine);
}

void TGestionnaireArticlesInitiauxZone::InitialiserZone(bool AServeur, const Chaine& ALibelle,
                                                        TypeOrigineCreationZone AOrigine) {
  TXiZone* zones = GetBaseXiTrv()->XiZone();
  if (zones == nullptr) return;
  uint32_t numero = 0;
  try {
    TypeZone cle{};
    cle.OrigineCreation = AOrigine;
    if (zones->FIndexOrigineCreation->NumeroPremierEgal(cle, 1) != 0) return;
    cle.Libelle = ALibelle;
    numero = zones->FIndexLibelle->NumeroPremierEgal(cle, 1);
    TListeProxiesServicesInvocables* services = GetBaseXiTrv()->Services();
    if (numero == 0 && !AServeur && services != nullptr) {
      IPtr<IServiceZone> service;
      ServiceTrv_Zone::ServiceZone(services, service);
      service->Creer(ALibelle, numero);
    }
  } catch (...) {
    // A manager never raises: the zone is then absent.
    numero = 0;
  }
  if (numero == 0) return;
  // A zone of the predefined label becomes the predefined zone, even when
  // the base comes from the main server.
  try {
    TypeZone zone;
    zones->LireArticle(numero, zone);
    zone.OrigineCreation = AOrigine;
    zones->Modifier(numero, zone);
  } catch (...) {
  }
  try {
    ArticleInitialTraite(AServeur, numero);
  } catch (...) {
  }
}

TNetXi* TInstanciateurZone::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetZone>();
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = EstBaseTessarin(ANetBase) ? ClasseNetXi<TNetZoneTessarinVLMAvant11_0_0>()
                                       : ClasseNetXi<TNetZoneVLMAvant11_0_0>();
  else if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {12}))
    classe = ClasseNetXi<TNetZoneVLMAvant12_0_0>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetZoneTrvAvant20_0_0>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiZone::StaticClass(), u"ZONE", u".ZON",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiZone::StaticClass(),
                         new TGestionnaireArticlesInitiauxZone(ANetBase->GetBaseXi()));
  return netXi;
}
