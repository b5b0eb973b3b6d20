#include "storage/people/NetTableTrv_AutorisationPersonnel.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_AutorisationPersonnel.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetAutorisationPersonnel, TypeAutorisationPersonnel);
MK_COPIES_STOCKEES_LECTURE(TypeNetAutorisationPersonnelTrvAvant2100, TypeAutorisationPersonnel);
MK_COPIES_STOCKEES_LECTURE(TypeNetAutorisationPersonnelTrvAvant2000, TypeAutorisationPersonnel);

MK_DEFINIR_CLASSE(TNetAutorisationPersonnel, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAutorisationPersonnelTrvAvant2100, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAutorisationPersonnelTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxAutorisationPersonnel, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

// The label of the built-in profile: a fixed text, which old bases also
// used.
constexpr const char16_t* kNetTableTrv_AutorisationPersonnelProfil1 = u"Profil 1";

TypeOrigineCreationAutorisationPersonnel NetTableTrv_AutorisationPersonnelOrigine(
    TNetXi* ANetXi, IPtr<IResultat>& AErreur, TypeOrigineCreationAutorisationPersonnel AOrigine) {
  return static_cast<TypeOrigineCreationAutorisationPersonnel>(ValeurEnumerationStockee(
      ANetXi, AErreur, static_cast<uint8_t>(AOrigine), OCAPe_Pre_Profil1 + 1, u"OrigineCreation"));
}

}  // namespace

void TNetAutorisationPersonnel::ConvertirDepuisNet(const TypeNetAutorisationPersonnel& ANet,
                                                   TypeAutorisationPersonnel& AArticle, IPtr<IResultat>& AErreur,
                                                   uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_AutorisationPersonnelOrigine(this, AErreur, ANet.OrigineCreation);
  AArticle.Autorisations[MCP_Viramel] = ANet.Autorisations[MCP_Viramel];
  AArticle.Autorisations[MCP_Net] = ANet.Autorisations[MCP_Net];
}

void TNetAutorisationPersonnel::ConvertirVersNet(const TypeAutorisationPersonnel& AArticle,
                                                 TypeNetAutorisationPersonnel& ANet, IPtr<IResultat>& AErreur,
                                                 uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.Autorisations[MCP_Viramel] = AArticle.Autorisations[MCP_Viramel];
  ANet.Autorisations[MCP_Net] = AArticle.Autorisations[MCP_Net];
}

void TNetAutorisationPersonnelTrvAvant2100::ConvertirDepuisNet(const TypeNetAutorisationPersonnelTrvAvant2100& ANet,
                                                               TypeAutorisationPersonnel& AArticle,
                                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_AutorisationPersonnelOrigine(this, AErreur, ANet.OrigineCreation);
  ConvertirRubriqueAvant21(ANet.Autorisations[MCP_Viramel], AArticle.Autorisations[MCP_Viramel]);
  ConvertirRubriqueAvant21(ANet.Autorisations[MCP_Net], AArticle.Autorisations[MCP_Net]);
}

void TNetAutorisationPersonnelTrvAvant2000::ConvertirDepuisNet(const TypeNetAutorisationPersonnelTrvAvant2000& ANet,
                                                               TypeAutorisationPersonnel& AArticle,
                                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  // Copied out of the packed record before it is read.
  const TypeChaineCourte30 libelle = ANet.Libelle;
  AArticle.Libelle = libelle.EnChaine();
  AArticle.OrigineCreation =
      AnsiSameText(AArticle.Libelle, kNetTableTrv_AutorisationPersonnelProfil1) ? OCAPe_Pre_Profil1 : OCAPe_Utilisateur;
  ConvertirRubriqueAvantTarvik(ANet.Autorisations[MCP_Viramel], AArticle.Autorisations[MCP_Viramel]);
  ConvertirRubriqueAvantTarvik(ANet.Autorisations[MCP_Net], AArticle.Autorisations[MCP_Net]);
}

void TGestionnaireArticlesInitiauxAutorisationPersonnel::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiAutorisationPersonnel* table = base != nullptr ? base->XiAutorisationPersonnel() : nullptr;
  if (table == nullptr) return;
  TypeAutorisationPersonnel cle{};
  cle.OrigineCreation = OCAPe_Pre_Profil1;
  cle.Libelle = kNetTableTrv_AutorisationPersonnelProfil1;
  TypeArticleInitial article;
  article.ChercherParGenre = [&] { return table->FIndexOrigineCreation->NumeroPremierEgal(cle, 1); };
  article.ChercherParLibelle = [&] { return table->FIndexLibelle->NumeroPremierEgal(cle, 1); };
  article.DonnerGenre = [&](uint32_t ANumero) {
    // The row keeps its rights.
    TypeAutorisationPersonnel existant;
    table->LireArticle(ANumero, existant);
    existant.OrigineCreation = OCAPe_Pre_Profil1;
    IPtr<IServiceAutorisationPersonnel> service;
    ServiceTrv_AutorisationPersonnel::ServiceAutorisationPersonnel(base->Services(), service);
    service->Modifier(ANumero, existant);
  };
  article.Creer = [&] {
    TypeAutorisationPersonnel modele{};
    table->InitialiserArticle(modele);
    modele.OrigineCreation = OCAPe_Pre_Profil1;
    modele.Libelle = kNetTableTrv_AutorisationPersonnelProfil1;
    IPtr<IServiceAutorisationPersonnel> service;
    ServiceTrv_AutorisationPersonnel::ServiceAutorisationPersonnel(base->Services(), service);
    uint32_t numero = 0;
    service->CreerSurModele(modele, numero);
    return numero;
  };
  const uint32_t numero = TrouverOuCreerArticle(AServeur, article);
  if (numero != 0) table->ProtegerAutorisation(numero);
  table->SetNumeroAutorisationParDefaut(numero);
}

TNetXi* TInstanciateurAutorisationPersonnel::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetAutorisationPersonnel>();
  if (VersionInferieure(ANetBase, {20})) {
    classe = ClasseNetXi<TNetAutorisationPersonnelTrvAvant2000>();
  } else if (VersionInferieure(ANetBase, {21})) {
    classe = ClasseNetXi<TNetAutorisationPersonnelTrvAvant2100>();
  }
  TNetXi* netXi = EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                              TXiAutorisationPersonnel::StaticClass(), u"AUTORISATIONPERSONNEL",
                                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {11, 0, 0, 0}));
  if (BaseXiTrv(ANetBase) != nullptr) {
    DeclarerGestionnaire(ANetBase, TXiAutorisationPersonnel::StaticClass(),
                         new TGestionnaireArticlesInitiauxAutorisationPersonnel(BaseXiTrv(ANetBase)));
  }
  return netXi;
}
