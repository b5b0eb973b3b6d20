#pragma once
// The service interface of the sanctions, its getter and its call wrappers
// on the current base's list of service proxies (one call each; False when
// it raised or answered an error, AppelService.h). "Courante": the sanction
// under the sanctions' cursor. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "storage/Type_OptionOperationTableau.h"
#include "tables/reference/Type_JoursSemaine.h"
#include "tables/teaching/TableTrv_Sanction.h"

class TListeProxiesServicesInvocables;

class IServiceSanction : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{7B2CB31D-45C6-4BF5-8157-2CD90FF5E1CE}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"Creer",
                                                    u"Modifier",
                                                    u"ModifierLettreType",
                                                    u"ModifierLettreTypeTableau",
                                                    u"ModifierSMSType",
                                                    u"ModifierSMSTypeTableau",
                                                    u"ModifierObjetDossier",
                                                    u"ModifierNature",
                                                    u"ModifierPersonnel",
                                                    u"ModifierDate",
                                                    u"ModifierDateDebut",
                                                    u"ModifierDateFin",
                                                    u"ModifierCommentaire",
                                                    u"ModifierEtatLettreEnvoyee",
                                                    u"ModifierEtatLettreEnvoyeeDuTableau",
                                                    u"ModifierEtatSMSEnvoye",
                                                    u"ModifierEtatSMSEnvoyeDuTableau",
                                                    u"ModifierDuree",
                                                    u"ModifierGenreDuree",
                                                    u"ModifierDemiJourneeDebut",
                                                    u"DepersonnaliserTableau",
                                                    u"Supprimer",
                                                    u"SupprimerTableau",
                                                    u"SupprimerToutes"};

  virtual void Creer(TypeSanction& ASanction, uint32_t& ANumeroCree) = 0;
  virtual void ModifierDateDebut(uint32_t ANumeroSanction, TDateTime ADate) = 0;
  virtual void ModifierDateFin(uint32_t ANumeroSanction, TDateTime ADate) = 0;
  virtual void ModifierDuree(uint32_t ANumeroSanction, float ADuree, TypeGenreDureeSanction AGenreDuree) = 0;
  virtual void ModifierDemiJourneeDebut(uint32_t ANumeroSanction, TypeDemiJournee ADemiJourneeDebut) = 0;
  virtual void DepersonnaliserTableau(TOpenArray<uint32_t> ATableauSanctions, TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceSanction() = default;
};

namespace ServiceTrv_Sanction {

// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil).
void ServiceSanction(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSanction>& AService);

bool ModifierDateDebut(uint32_t ANumero, TDateTime ADate);
bool ModifierDateDebutCourante(TDateTime ADate);
bool ModifierDateFin(uint32_t ANumero, TDateTime ADate);
bool ModifierDateFinCourante(TDateTime ADate);
// No call for an empty array; the others still go past a refused one.
bool DepersonnaliserTableau(TOpenArray<uint32_t> ATableau);
bool SupprimerToutes();

}  // namespace ServiceTrv_Sanction
