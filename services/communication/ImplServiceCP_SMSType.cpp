#include "services/communication/ImplServiceCP_SMSType.h"

#include "services/framework/Archetypes.h"
#include "tables/communication/TableCP_SMSType.h"

MK_DEFINIR_CLASSE(TServiceSMSTypeCP, TServiceCP, nullptr)

TServiceSMSTypeCP::TServiceSMSTypeCP(TListeProxiesServicesInvocables* AListe, TXiSMSTypeCP* ASMSTypes, TBaseXi* ABase)
    : TServiceCP(AListe, ABase), FSMSTypes(ASMSTypes) {}

void TServiceSMSTypeCP::EnregistrerProxies() { EnregistrerAuto(DescriptionServiceSMSTypeCP, cMasqueTousClients); }

bool TServiceSMSTypeCP::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceSMSTypeCP, IServiceSMSTypeCP>(this, AIID, AObj) ||
         TServiceCP::ChercherInterface(AIID, AObj);
}

void TServiceSMSTypeCP::AvantSuppression(uint32_t) {}

IPtr<IResultat> TServiceSMSTypeCP::ModifierLibelle(uint32_t ANumeroSMSType, const Chaine& ALibelle) {
  ModificationChamp(SMSTypes(), ANumeroSMSType, &TypeSMSTypeCP::Libelle, ALibelle);
  return nullptr;
}

IPtr<IResultat> TServiceSMSTypeCP::ModifierTexte(uint32_t ANumeroSMSType, const Chaine& ATexte) {
  ModificationChampSansControle(SMSTypes(), ANumeroSMSType, &TypeSMSTypeCP::Texte, ATexte);
  return nullptr;
}

IPtr<IResultat> TServiceSMSTypeCP::ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) {
  ModificationChamp(SMSTypes(), ANumeroSMSType, &TypeSMSTypeCP::ProposeParDefaut, Boolean(AProposeParDefaut));
  return nullptr;
}

IPtr<IResultat> TServiceSMSTypeCP::ModifierProposeParDefautTableau(TOpenArray<uint32_t> ATableauSMSTypes,
                                                                   bool AProposeParDefaut,
                                                                   TypeOptionOperationTableau AOption) {
  return TServiceLocal::OperationTableau(
      GenreTableau::Modification, SMSTypes(), ATableauSMSTypes, AOption,
      [&](uint32_t ANumero) { return ModifierProposeParDefaut(ANumero, AProposeParDefaut); }, Comptage::Succes,
      Capture::EResultatSeul);
}

IPtr<IResultat> TServiceSMSTypeCP::Supprimer(uint32_t ANumeroSMSType) {
  DansTransaction([&] {
    VerifierArticleSupprimable(&SMSTypes(), ANumeroSMSType);
    AvantSuppression(ANumeroSMSType);
    TServiceLocal::Suppression(SMSTypes(), ANumeroSMSType, Controle::Aucun);
  });
  return nullptr;
}

uint32_t TServiceSMSTypeCP::CreerInterne(int32_t AOrigineCreation, int32_t AGenreDestinataire, int32_t ACategorie,
                                         const Chaine& ALibelle, const Chaine& ATexte,
                                         TypeProduitsMessage AProduitsUtilisateurs, uint32_t AOptionsVisibilite) {
  TypeSMSTypeCP sms;
  SMSTypes().InitialiserArticle(sms);
  sms._OrigineCreation = AOrigineCreation;
  sms._GenreDestinataire = AGenreDestinataire;
  sms._Categorie = ACategorie;
  sms.Libelle = ALibelle;
  sms.Texte = ATexte;
  sms.ProduitsUtilisateurs = AProduitsUtilisateurs;
  sms._OptionsVisibilite = AOptionsVisibilite;
  SMSTypes().VerifierReferences(&sms);
  return Creation(SMSTypes(), sms);
}

void TServiceSMSTypeCP::ModifierInterne(uint32_t ANumeroSMSType, int32_t AOrigineCreation, int32_t AGenreDestinataire,
                                        int32_t ACategorie, const Chaine& ALibelle, const Chaine& ATexte,
                                        bool AProposeParDefaut, uint32_t AOptionsVisibilite) {
  Modification(SMSTypes(), ANumeroSMSType, [&](TypeSMSTypeCP& ASMS) {
    ASMS._OrigineCreation = AOrigineCreation;
    ASMS._GenreDestinataire = AGenreDestinataire;
    ASMS._Categorie = ACategorie;
    ASMS.Libelle = ALibelle;
    ASMS.Texte = ATexte;
    ASMS.ProposeParDefaut = AProposeParDefaut;
    ASMS._OptionsVisibilite = AOptionsVisibilite;
    // A template changed here is the planning product's from then on,
    // whoever used it before.
    ASMS.ProduitsUtilisateurs = TypeProduitsMessage{PMK_GK};
  });
}

void TServiceSMSTypeCP::ModifierGenreDestinataireInterne(uint32_t ANumeroSMSType, int32_t AGenreDestinataire) {
  ModificationChamp(SMSTypes(), ANumeroSMSType, &TypeSMSTypeCP::_GenreDestinataire, AGenreDestinataire);
}

void TServiceSMSTypeCP::ModifierCategorieInterne(uint32_t ANumeroSMSType, int32_t ACategorie) {
  ModificationChamp(SMSTypes(), ANumeroSMSType, &TypeSMSTypeCP::_Categorie, ACategorie);
}
