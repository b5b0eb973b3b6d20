#pragma once
// TServiceSMSEnvoye: the SMS sent by the school, the one sent-SMS service
// the registry creates. Over the common service it adds the recording of a
// sent SMS and, for the services that delete people, the detaching of a
// deleted person from the SMS sent to him or about him (the names, number
// and text sent stay).
//
// Registers IServiceSMSEnvoye (which holds the common methods first) with
// the mask of the school's and the product's clients, replacing what the
// list held; the common interface's GUID is left alone. Main thread only.
#include <cstdint>

#include "services/communication/ImplServiceCP_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"

class TServiceSMSEnvoye final : public TServiceSMSEnvoyeCP, public IServiceSMSEnvoye {
  MK_CLASSE(TServiceSMSEnvoye);

 public:
  using TServiceSMSEnvoyeCP::TServiceSMSEnvoyeCP;

  void EnregistrerProxies() override;

  // ---- IServiceSMSEnvoye
  // The common body with the genres as stored integers (ERangeError for a
  // genre outside the enumeration); "Contexte d'appel incorrect" without
  // telephone number; the references that do not resolve refused by the
  // table. Nil result.
  IPtr<IResultat> Creer(const Chaine& AJVSMID, TDateTime ADateEnvoi, TypeGenreIndividuMessage AGenreCible,
                        const Chaine& ANomCible, const Chaine& ANomClasseCible, uint32_t ANumeroCible,
                        TypeGenreIndividuMessage AGenreDestinataire, const Chaine& ANomDestinataire,
                        const Chaine& ATelDestinataire, uint32_t ANumeroDestinataire, const Chaine& ALibelleSMSType,
                        uint32_t ANumeroSMSType, const Chaine& ATexte, TypeProduitMessage AProduitEnvoyeur,
                        uint32_t& ANumeroCree) override;
  // In one transaction, the SMS sent to that person get recipient number 0,
  // then those about them target number 0.
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                           uint32_t ANumeroCibleOuDestinataire) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
