#include "storage/settings/NetParametresTrv_Identite.h"

#include "base/BaseXiTrv.h"
#include "platform/Bitmap.h"
#include "platform/Flux.h"
#include "services/interfaces/ServiceTrv_Entete.h"
#include "storage/common/RessourcesStockage.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Contact.h"
#include "tables/settings/ParametresTrv_Identite.h"
#include "tables/communication/TableTrv_Entete.h"

MK_DEFINIR_CLASSE(TNetParametresIdentite, TNetParametresBaseTarvik, nullptr)

TNetParametresIdentite::TNetParametresIdentite(TNetBase* ANetBase, TParametresIdentite* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresIdentite), FBloc(AParametres) {}

std::vector<uint8_t> TNetParametresIdentite::LireOctetsImage(IFormatter* AFormatter) {
  const uint32_t taille = LireC(AFormatter);
  VerifierOctetsRestants(AFormatter, taille);
  std::vector<uint8_t> octets(taille);
  if (taille > 0) LireR(AFormatter, octets.data(), static_cast<int32_t>(taille));
  return octets;
}

void TNetParametresIdentite::LireImage(IFormatter* AFormatter, int32_t AIndice) {
  const std::vector<uint8_t> octets = LireOctetsImage(AFormatter);
  if (octets.empty()) return;
  TBytesStream flux(octets);
  TBitmap image;
  image.LoadFromStream(flux);
  switch (AIndice) {
    case 1: FBloc->SetBitmapSignature(image); break;
    case 2: FBloc->SetBitmapSignatureAdj(image); break;
    default: FBloc->SetBitmapCachet(image); break;
  }
}

void TNetParametresIdentite::EcrireImage(IFormatter* AFormatter, int32_t AIndice) {
  const TBitmap& image = AIndice == 1   ? FBloc->GetBitmapSignature()
                         : AIndice == 2 ? FBloc->GetBitmapSignatureAdj()
                                        : FBloc->GetBitmapCachet();
  TBytesStream flux;
  image.SaveToStream(flux);
  const std::vector<uint8_t> octets = flux.Bytes();
  EcrireC(AFormatter, static_cast<uint32_t>(octets.size()));
  if (!octets.empty()) EcrireR(AFormatter, octets.data(), static_cast<int32_t>(octets.size()));
}

void TNetParametresIdentite::LireEnteteAncienne(IFormatter* AFormatter) {
  const bool vlm = Produit() == PMK_VIRAMEL;
  TXiEntete* entetes = GetBaseXiTrv()->XiEntete();
  TypeEnteteCP entete{};
  if (entetes != nullptr) entetes->InitialiserArticle(entete);
  entete.AfficherLeLogo = LireB(AFormatter);
  if (vlm) LireT(AFormatter);  // a text the grades product no longer uses
  entete.TailleR = LireC(AFormatter);
  entete.TailleB = LireC(AFormatter);
  entete.AfficherLeTexte = LireB(AFormatter);
  entete.Proportions = LireB(AFormatter);
  entete.AffichageADroite = LireB(AFormatter);
  entete.AffichageCadre = LireB(AFormatter);
  for (Chaine& texte : entete.Texte) texte = LireT(AFormatter);
  for (Boolean& autorisation : entete.AutorisationTexte) autorisation = LireB(AFormatter);
  for (Chaine& police : entete.Police) police = LireT(AFormatter);
  for (uint16_t& hauteur : entete.Height) hauteur = LireW(AFormatter);
  for (uint16_t& style : entete.Style) style = LireW(AFormatter);
  for (int32_t& couleur : entete.Couleur) couleur = LireI(AFormatter);
  entete.AlignementTexte = static_cast<TypeAlignementTexte>(LireC(AFormatter) & 0xFF);
  // The grades product kept the contact text here before it had its group.
  if (vlm && VersionAvant(12)) GetBaseXiTrv()->ParametresContact()->SetIndicatifTelephonique(LireT(AFormatter));
  entete.Logo = LireOctetsImage(AFormatter);
  AppliquerEntetePrincipale(entete, true);
}

void TNetParametresIdentite::AppliquerEntetePrincipale(TypeEnteteCP& AEntete, bool ARemplacer) {
  TXiEntete* entetes = GetBaseXiTrv()->XiEntete();
  if (entetes == nullptr) return;
  AEntete.OrigineCreation = OCE_Pre_Principal;
  AEntete.Libelle = LoadResString(rsStockageEntetePrincipale);
  // Through the service, which applies the rules of the letterheads; when it
  // refuses (or is missing), the table keeps the main row it had.
  try {
    IPtr<IServiceEntete> service;
    ServiceTrv_Entete::ServiceEntete(GetBaseXiTrv()->Services(), service);
    uint32_t numero = entetes->NumeroEntetePrincipal();
    if (numero != 0 && entetes->ArticleExiste(numero)) {
      if (!ARemplacer) return;
      // The main row is replaced in place: it keeps its ident.
      TypeEnteteCP existante;
      entetes->LireArticle(numero, existante);
      AEntete.Ident = existante.Ident;
      service->ModifierSurModele(numero, AEntete);
    } else {
      service->CreerSurModele(AEntete, numero);
    }
    entetes->SetNumeroEntetePrincipal(numero);
  } catch (const Exception&) {
    // Ignored: the letterheads stay as they were.
  }
}

void TNetParametresIdentite::LireLogoEntetePrincipale(IFormatter* AFormatter) {
  std::vector<uint8_t> logo = LireOctetsImage(AFormatter);
  TXiEntete* entetes = GetBaseXiTrv()->XiEntete();
  if (entetes == nullptr) return;
  const uint32_t numero = entetes->NumeroEntetePrincipal();
  if (numero == 0 || !entetes->ArticleExiste(numero)) return;
  try {
    TypeEnteteCP entete;
    entetes->LireArticle(numero, entete);
    entete.Logo = std::move(logo);
    entetes->Modifier(numero, entete);
  } catch (const Exception&) {
    // The main row keeps its logo.
  }
}

void TNetParametresIdentite::LireAncienneIdentite(IFormatter* AFormatter) {
  uint8_t octets[cTailleAncienneIdentite];
  LireR(AFormatter, octets, sizeof(octets));
  TXiEntete* entetes = GetBaseXiTrv()->XiEntete();
  if (entetes == nullptr) return;
  TypeEnteteCP entete{};
  entetes->InitialiserArticle(entete);
  AppliquerEntetePrincipale(entete, false);
}

void TNetParametresIdentite::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  if (VersionAvant(20)) {
    LireEnteteAncienne(AFormatter);
    if (Produit() != PMK_QEL) LireImage(AFormatter, 1);
    return;
  }
  LireImage(AFormatter, 1);
  if (VersionAvant(21)) return;
  LireImage(AFormatter, 2);
  LireImage(AFormatter, 3);
}

void TNetParametresIdentite::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  for (int32_t indice = 1; indice <= 3; ++indice) EcrireImage(AFormatter, indice);
}
