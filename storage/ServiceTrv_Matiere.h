#pragma once
// The service interfaces of the subjects, of the administrative-import
// subjects and of their links, as the storage layer reaches them through
// the base's list of service proxies: the subjects' default-row manager
// creates the substitute subject, and the converter of the old grades bases
// turns their SCONET codes into administrative-import subjects. The
// services themselves live in the domain layer, which completes these
// interfaces. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"
#include "tables/reference/TableTrv_MatiereGEP.h"

class TListeProxiesServicesInvocables;

class IServiceMatiere : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"Creer",
                                                    u"ModifierCode",
                                                    u"ModifierLibelle",
                                                    u"ModifierCodeEtLibelle",
                                                    u"ModifierLibelleLong",
                                                    u"ModifierCouleur",
                                                    u"ModifierCouleurTableau",
                                                    u"ModifierEffectifParGroupe",
                                                    u"ModifierEffectifParGroupeTableau",
                                                    u"ModifierDiscipline",
                                                    u"ModifierDisciplineTableau",
                                                    u"ModifierMetaMatiere",
                                                    u"ModifierMetaMatiereTableau",
                                                    u"AffecterMetaMatiereParDefaut",
                                                    u"ModifierEstSpecialite",
                                                    u"ModifierEstSpecialiteTableau",
                                                    u"ModifierEstLVE",
                                                    u"ModifierEstLVETableau",
                                                    u"Supprimer",
                                                    u"SupprimerTableau",
                                                    u"SupprimerToutes"};
  virtual void Creer(const Chaine& ALibelle, const Chaine& ACode, uint32_t ANumeroMetaMatiere, int32_t ACouleur,
                     bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes, uint32_t& ANumeroCree) = 0;

  // Attaches the subject to the default meta-subject and gives it the colour.
  virtual void AffecterMetaMatiereParDefaut(uint32_t ANumeroMatiere, int32_t ACouleurAAffecter);
  virtual void ModifierCodeEtLibelle(uint32_t ANumeroMatiere, const Chaine& ACode, const Chaine& ALibelle);
  virtual void Supprimer(uint32_t ANumeroMatiere);

 protected:
  ~IServiceMatiere() = default;
};

namespace ServiceTrv_Matiere {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceMatiere(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMatiere>& AService);
}  // namespace ServiceTrv_Matiere
