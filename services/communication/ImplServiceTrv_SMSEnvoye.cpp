#include "services/communication/ImplServiceTrv_SMSEnvoye.h"

#include "services/framework/Archetypes.h"
#include "tables/communication/TableCP_SMSEnvoye.h"

MK_DEFINIR_CLASSE(TServiceSMSEnvoye, TServiceSMSEnvoyeCP, nullptr)

void TServiceSMSEnvoye::EnregistrerProxies() { EnregistrerAuto(DescriptionServiceSMSEnvoye, cMasqueClientsTrvEtVlm); }

bool TServiceSMSEnvoye::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceSMSEnvoye, IServiceSMSEnvoye>(this, AIID, AObj) ||
         TServiceSMSEnvoyeCP::ChercherInterface(AIID, AObj);
}

IPtr<IResultat> TServiceSMSEnvoye::Creer(const Chaine& AJVSMID, TDateTime ADateEnvoi,
                                         TypeGenreIndividuMessage AGenreCible, const Chaine& ANomCible,
                                         const Chaine& ANomClasseCible, uint32_t ANumeroCible,
                                         TypeGenreIndividuMessage AGenreDestinataire, const Chaine& ANomDestinataire,
                                         const Chaine& ATelDestinataire, uint32_t ANumeroDestinataire,
                                         const Chaine& ALibelleSMSType, uint32_t ANumeroSMSType, const Chaine& ATexte,
                                         TypeProduitMessage AProduitEnvoyeur, uint32_t& ANumeroCree) {
  ANumeroCree =
      CreerInterne(AJVSMID, ADateEnvoi, Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenreCible), ANomCible,
                   ANomClasseCible, ANumeroCible,
                   Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenreDestinataire), ANomDestinataire,
                   ATelDestinataire, ANumeroDestinataire, ALibelleSMSType, ANumeroSMSType, ATexte, AProduitEnvoyeur);
  return nullptr;
}

void TServiceSMSEnvoye::GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                                            uint32_t ANumeroCibleOuDestinataire) {
  const int32_t genre = Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenreCibleOuDestinataire);
  DansTransaction([&] {
    TCardinalDynArray destinataires;
    SMSEnvoyes().NumerosSMSDeDestinataire(ANumeroCibleOuDestinataire, genre, destinataires);
    for (const uint32_t sms : destinataires)
      ModificationChampSansControle(SMSEnvoyes(), sms, &TypeSMSEnvoyeCP::NumeroDestinataire, uint32_t(0));
    TCardinalDynArray cibles;
    SMSEnvoyes().NumerosSMSDeCible(ANumeroCibleOuDestinataire, genre, cibles);
    for (const uint32_t sms : cibles)
      ModificationChampSansControle(SMSEnvoyes(), sms, &TypeSMSEnvoyeCP::NumeroCible, uint32_t(0));
  });
}
