#include "services/communication/ImplServiceCP_SMSEnvoye.h"

#include "link/ResultatsServices.h"
#include "services/framework/Archetypes.h"
#include "tables/communication/TableCP_SMSEnvoye.h"
#include "tables/communication/TableCP_SMSType.h"

MK_DEFINIR_CLASSE(TServiceSMSEnvoyeCP, TServiceCP, nullptr)

TServiceSMSEnvoyeCP::TServiceSMSEnvoyeCP(TListeProxiesServicesInvocables* AListe, TXiSMSTypeCP* ASMSTypes,
                                         TXiSMSEnvoyeCP* ASMSEnvoyes, TBaseXi* ABase)
    : TServiceCP(AListe, ABase), FSMSTypes(ASMSTypes), FSMSEnvoyes(ASMSEnvoyes) {}

void TServiceSMSEnvoyeCP::EnregistrerProxies() { EnregistrerAuto(DescriptionServiceSMSEnvoyeCP, cMasqueTousClients); }

bool TServiceSMSEnvoyeCP::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceSMSEnvoyeCP, IServiceSMSEnvoyeCP>(this, AIID, AObj) ||
         TServiceCP::ChercherInterface(AIID, AObj);
}

void TServiceSMSEnvoyeCP::AvantSuppression(uint32_t) {}

IPtr<IResultat> TServiceSMSEnvoyeCP::ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) {
  ModificationChampSansControle(SMSEnvoyes(), ANumeroSMSEnvoye, &TypeSMSEnvoyeCP::NumeroSMSType, ANumeroSMSType);
  return nullptr;
}

IPtr<IResultat> TServiceSMSEnvoyeCP::ModifierSMSTypeTableau(TOpenArray<uint32_t> ATableauSMSEnvoyes,
                                                            uint32_t ANumeroSMSType,
                                                            TypeOptionOperationTableau AOption) {
  return TServiceLocal::OperationTableau(
      GenreTableau::Modification, SMSEnvoyes(), ATableauSMSEnvoyes, AOption,
      [&](uint32_t ANumero) { return ModifierSMSType(ANumero, ANumeroSMSType); }, Comptage::Succes,
      Capture::EResultatSeul);
}

IPtr<IResultat> TServiceSMSEnvoyeCP::ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const Chaine& AErreur,
                                                  double ACout) {
  Modification(SMSEnvoyes(), ANumeroSMSEnvoye, [&](TypeSMSEnvoyeCP& ASMS) {
    ASMS.CodeStatut = ACodeStatut;
    ASMS.Erreur = AErreur;
    ASMS.Cout = ACout;
  });
  return nullptr;
}

IPtr<IResultat> TServiceSMSEnvoyeCP::Supprimer(uint32_t ANumeroSMSEnvoye) {
  DansTransaction([&] {
    VerifierArticleSupprimable(&SMSEnvoyes(), ANumeroSMSEnvoye);
    AvantSuppression(ANumeroSMSEnvoye);
    TServiceLocal::Suppression(SMSEnvoyes(), ANumeroSMSEnvoye, Controle::Aucun);
  });
  return nullptr;
}

IPtr<IResultat> TServiceSMSEnvoyeCP::SupprimerTableau(TOpenArray<uint32_t> ATableauSMSEnvoyes,
                                                      TypeOptionOperationTableau AOption) {
  return TServiceLocal::OperationTableau(
      GenreTableau::Suppression, SMSEnvoyes(), ATableauSMSEnvoyes, AOption,
      [&](uint32_t ANumero) { return Supprimer(ANumero); }, Comptage::Succes, Capture::EResultatSeul);
}

IPtr<IResultat> TServiceSMSEnvoyeCP::SupprimerTous(TypeOptionOperationTableau AOption) {
  const TDynArray<uint32_t> tous = NumerosArticles(SMSEnvoyes());
  return SupprimerTableau(tous, AOption);
}

uint32_t TServiceSMSEnvoyeCP::CreerInterne(const Chaine& AJVSMID, TDateTime ADateEnvoi, int32_t AGenreCible,
                                           const Chaine& ANomCible, const Chaine& ANomClasseCible,
                                           uint32_t ANumeroCible, int32_t AGenreDestinataire,
                                           const Chaine& ANomDestinataire, const Chaine& ATelDestinataire,
                                           uint32_t ANumeroDestinataire, const Chaine& ALibelleSMSType,
                                           uint32_t ANumeroSMSType, const Chaine& ATexte,
                                           TypeProduitMessage AProduitEnvoyeur) {
  // Without a number the SMS could not have gone: the journal would record
  // a sending that never happened.
  if (ATelDestinataire.empty()) IPtr<IResultat>(static_cast<IResultat*>(new TResultatBaseContexteIncorrect()))->Lever();
  TypeSMSEnvoyeCP sms;
  SMSEnvoyes().InitialiserArticle(sms);
  sms.JVSMID = AJVSMID;
  sms.DateEnvoi = ADateEnvoi;
  sms._GenreCible = AGenreCible;
  sms.NomCible = ANomCible;
  sms.NomClasseCible = ANomClasseCible;
  sms.NumeroCible = ANumeroCible;
  sms._GenreDestinataire = AGenreDestinataire;
  sms.NomDestinataire = ANomDestinataire;
  sms.TelDestinataire = ATelDestinataire;
  sms.NumeroDestinataire = ANumeroDestinataire;
  sms.LibelleSMSType = ALibelleSMSType;
  sms.NumeroSMSType = ANumeroSMSType;
  sms.Texte = ATexte;
  sms.ProduitEnvoyeur = AProduitEnvoyeur;
  SMSEnvoyes().VerifierReferences(&sms);
  return Creation(SMSEnvoyes(), sms);
}
