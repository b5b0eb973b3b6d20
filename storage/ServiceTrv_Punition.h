#pragma once
// The service interface of the punishments, as the corrections made after a
// base is read reach it. The service itself lives in the domain layer, which
// declares its other operations; storage reaches it through the base's list
// of service proxies (ServicesInvocables::Service). Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "storage/Type_OptionOperationTableau.h"

class TListeProxiesServicesInvocables;
struct TypePunition;

class IServicePunition : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{69702F09-599E-48DF-A287-33D49B6FBD73}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"Modifier",
                                                    u"ModifierNature",
                                                    u"ModifierObjetDossier",
                                                    u"ModifierLettreType",
                                                    u"ModifierLettreTypeTableau",
                                                    u"ModifierSMSType",
                                                    u"ModifierSMSTypeTableau",
                                                    u"ModifierPlaceExclusion",
                                                    u"ModifierDuree",
                                                    u"ModifierPlaceEtDureeExclusion",
                                                    u"ModifierDateDemande",
                                                    u"ModifierCommentaireDemande",
                                                    u"ModifierCirconstance",
                                                    u"ModifierRetenueMultiple",
                                                    u"ModifierDemandeurs",
                                                    u"ModifierEtatLettreEnvoyee",
                                                    u"ModifierEtatLettreEnvoyeeDuTableau",
                                                    u"ModifierEtatSMSEnvoye",
                                                    u"ModifierEtatSMSEnvoyeDuTableau",
                                                    u"DepersonnaliserTableau",
                                                    u"Supprimer",
                                                    u"SupprimerTableau",
                                                    u"SupprimerToutes"};

  virtual void ModifierRetenueMultiple(uint32_t ANumeroPunition, bool ARetenueMultiple) = 0;
  // An implementation that does not offer the operations below raises the
  // abstract-operation error, which the callers take as a refusal.
  virtual void CreerSurModele(TypePunition& APunition, bool AAffecterDureeSelonCours, uint32_t ANumeroProfesseur,
                              uint32_t& ANumeroCree);
  virtual void ModifierNature(uint32_t ANumeroPunition, uint32_t ANumeroNaturePunition);
  virtual void ModifierDateDemande(uint32_t ANumeroPunition, TDateTime ADate);
  virtual void DepersonnaliserTableau(TOpenArray<uint32_t> ATableauPunitions, TypeOptionOperationTableau AOption);
  virtual IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption);

 protected:
  ~IServicePunition() = default;
};

namespace ServiceTrv_Punition {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil).
void ServicePunition(TListeProxiesServicesInvocables* AListe, IPtr<IServicePunition>& AService);
}  // namespace ServiceTrv_Punition
