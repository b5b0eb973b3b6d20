#include "storage/internships/NetTableTrv_TypeDeStage.h"

#include "base/BaseXiTrv.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceTrv_TypeDeStage.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetTypeDeStage, TypeTypeDeStage);
MK_COPIES_STOCKEES_LECTURE(TypeNetTypeDeStageVLMAvantTarvik, TypeTypeDeStage);
MK_COPIES_STOCKEES_LECTURE(TypeNetTypeDeStageVLMAvant11_0_0, TypeTypeDeStage);

MK_DEFINIR_CLASSE(TNetTypeDeStage, TNetXiTrv, nullptr)

void TNetTypeDeStage::ConvertirDepuisNet(const TypeNetTypeDeStage& ANet, TypeTypeDeStage& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationTypeDeStage>(ValeurEnumerationStockee(
      this, AErreur, ANet.OrigineCreation, static_cast<uint8_t>(OCTDS_Pre_EnEntreprise) + 1, u"OrigineCreation"));
}

void TNetTypeDeStage::ConvertirVersNet(const TypeTypeDeStage& AArticle, TypeNetTypeDeStage& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
}

MK_DEFINIR_CLASSE(TNetTypeDeStageVLMAvantTarvik, TNetXiTrv, nullptr)

void TNetTypeDeStageVLMAvantTarvik::ConvertirDepuisNet(const TypeNetTypeDeStageVLMAvantTarvik& ANet,
                                                       TypeTypeDeStage& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  const TypeChaineCourte255 libelle = ANet.Libelle;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = libelle.EnChaine();
  AArticle.OrigineCreation = TXiTypeDeStage::OrigineCreationDeLibelle(AArticle.Libelle);
}

MK_DEFINIR_CLASSE(TNetTypeDeStageVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetTypeDeStageVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetTypeDeStageVLMAvant11_0_0& ANet,
                                                       TypeTypeDeStage& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  const TypeChaineCourte255Ansi libelle = ANet.Libelle;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = libelle.EnChaine();
  AArticle.OrigineCreation = TXiTypeDeStage::OrigineCreationDeLibelle(AArticle.Libelle);
}

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxTypeDeStage, TGestionnaireArticlesInitiauxTarvik, nullptr)

uint32_t TGestionnaireArticlesInitiauxTypeDeStage::AssurerTypeDeStage(bool AServeur, const Chaine& ALibelle) {
  TXiTypeDeStage* table = GetBaseXiTrv()->XiTypeDeStage();
  if (table == nullptr) return 0;
  TypeTypeDeStage cle{};
  cle.Libelle = ALibelle;
  uint32_t numero = table->FIndexLibelle->NumeroPremierEgal(cle, 1);
  if (numero != 0 || AServeur) return numero;
  try {
    IPtr<IServiceTypeDeStage> service;
    ServiceTrv_TypeDeStage::ServiceTypeDeStage(GetBaseXiTrv()->Services(), service);
    service->Creer(ALibelle, numero);
  } catch (...) {
    // A manager never raises: the kind stays absent.
    numero = 0;
  }
  return numero;
}

void TGestionnaireArticlesInitiauxTypeDeStage::InitialiserArticlesPredefinis(bool AServeur) {
  TXiTypeDeStage* table = GetBaseXiTrv()->XiTypeDeStage();
  if (table == nullptr) return;
  uint32_t numero = 0;
  for (const TResourceString* libelle :
       {&rsStockageDomaineProfessionnel, &rsStockageOuvrier, &rsStockageVlmTypeDeStageEnEntreprise}) {
    numero = AssurerTypeDeStage(AServeur, LoadResString(*libelle));
    // Rows received from the main server are protected all the same.
    table->AjouterTypePredefini(numero);
  }
  table->SetNumeroTypeDeStageEnEntreprise(numero);
}

TNetXi* TInstanciateurTypeDeStage::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetTypeDeStage>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetTypeDeStageVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetTypeDeStageVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiTypeDeStage::StaticClass(), u"TYPEDESTAGE", u".TDS",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiTypeDeStage::StaticClass(),
                         new TGestionnaireArticlesInitiauxTypeDeStage(ANetBase->GetBaseXi()));
  return netXi;
}
