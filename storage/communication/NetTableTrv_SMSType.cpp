#include "storage/communication/NetTableTrv_SMSType.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/ServiceTrv_SMSType.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"

MK_DEFINIR_CLASSE(TNetSMSType, TNetSMSTypeCP, nullptr)

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxSMSType, TGestionnaireArticlesInitiauxTarvik, nullptr)

uint32_t TGestionnaireArticlesInitiauxSMSType::CreerSMSTypePredefini(
    bool AServeur, TypeOrigineCreationSMSType AOrigine, TypeGenreIndividuMessage AGenreDestinataire,
    TypeCategorieMessage ACategorie, const Chaine& ALibelle, const Chaine& ATexte, TypeProduitsMessage AProduits,
    uint32_t AOptions) {
  TXiSMSType* table = GetBaseXiTrv()->XiSMSType();
  if (table == nullptr) return 0;
  uint32_t numero = 0;
  try {
    TypeSMSTypeCP cle{};
    cle._GenreDestinataire = AGenreDestinataire;
    cle._Categorie = ACategorie;
    cle.Libelle = ALibelle;
    numero = table->FIndexGenreDestinataireCategorieLibelle->NumeroPremierEgal(cle, 3);
    TListeProxiesServicesInvocables* services = GetBaseXiTrv()->Services();
    if (numero == 0 && !AServeur && services != nullptr) {
      IPtr<IServiceSMSType> service;
      ServiceTrv_SMSType::ServiceSMSType(services, service);
      // The template's options travel as the set that their low byte holds.
      TypeOptionsVisibiliteMessage options;
      options.FOctets[0] = static_cast<uint8_t>(AOptions);
      service->Creer(AOrigine, AGenreDestinataire, ACategorie, ALibelle, ATexte, AProduits, options, numero);
    }
  } catch (...) {
    // A manager never raises: the template is then missing.
    numero = 0;
  }
  return numero;
}

void TGestionnaireArticlesInitiauxSMSType::InitialiserArticlesPredefinis(bool AServeur) {
  TXiSMSType* table = GetBaseXiTrv()->XiSMSType();
  if (table == nullptr) return;
  struct TypeSMSTypeInitial {
    TypeOrigineCreationSMSType Origine;
    TypeCategorieMessage Categorie;
    const TResourceString* Libelle;
    const TResourceString* Texte;
  };
  static const TypeSMSTypeInitial kSMSTypes[] = {
      {OCSMST_Pre_RespAbsenceEleve, CM_Absence, &rsStockageSMSAbsence, &rsStockageSMSAbsenceTexte},
      {OCSMST_Pre_RespAbsenceEleveOuverte, CM_Absence, &rsStockageSMSAbsenceOuverte,
       &rsStockageSMSAbsenceOuverteTexte},
      {OCSMST_Pre_RespCoursManqueEleve, CM_Absence, &rsStockageSMSAbsenceCoursManque,
       &rsStockageSMSAbsenceCoursManqueTexte},
      {OCSMST_Pre_RespRetardEleve, CM_Retard, &rsStockageSMSRetard, &rsStockageSMSRetardTexte},
  };
  for (const TypeSMSTypeInitial& sms : kSMSTypes) {
    // Options 36: the pupils' school-life staff, by SMS.
    const uint32_t numero =
        CreerSMSTypePredefini(AServeur, sms.Origine, GIM_Responsable, sms.Categorie, LoadResString(*sms.Libelle),
                              LoadResString(*sms.Texte), TypeProduitsMessage{PMK_VIRAMEL}, 36);
    table->AjouterSMSTypeProtege(numero);
  }
}

void TGestionnaireArticlesInitiauxSMSType::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  if (ANbArticles != 0) return;
  const Chaine texte = u"«" + LoadResString(rsStockageRubriqueCourrierQELBaliseCivNomProf) + u"»\r\n" +
                       LoadResString(rsStockageSMSBonneRentreeTexte);
  // Options 32: school-life staff only.
  CreerSMSTypePredefini(false, OCSMST_Expl_ProfBonneRentree, GIM_Professeur, CM_Divers,
                        LoadResString(rsStockageSMSBonneRentree), texte, TypeProduitsMessage{PMK_QEL}, 32);
}

TNetXi* TInstanciateurSMSType::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetSMSType>();
  const TypeProduitMorvaneKelsa produit = Produit(ANetBase);
  if (produit == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetSMSTypeQELAvant16_0_0>();
  else if (produit == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetSMSTypeVLMAvant11_0_0>();
  else if (produit == PMK_VIRAMEL && VersionInferieure(ANetBase, {12}))
    classe = ClasseNetXi<TNetSMSTypeVLMAvant12_0_0>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetSMSTypeTrvAvant20_0_0>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiSMSType::StaticClass(), u"SMSTYPE", u".STY",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiSMSType::StaticClass(),
                         new TGestionnaireArticlesInitiauxSMSType(ANetBase->GetBaseXi()));
  return netXi;
}
