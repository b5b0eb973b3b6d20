#pragma once
// The service interface of the timetable's labels (week labels, hour labels
// of the places, sequence labels), its getter, and whether the hour label
// of a place boundary is shown. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "tables/reference/ParametresTrv_Libelle.h"

class TListeProxiesServicesInvocables;

class IServiceParametresLibelle : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6C6C1451-0190-4D22-87E0-EC9F467B4E52}"_guid;
  // The operations in slot order, as both ends of a remote call name them.
  static constexpr const char16_t* cOperations[] = {u"ModifierLibelleSemaineA",
                                                    u"ModifierLibelleSemaineB",
                                                    u"ModifierHeureLibelleHoraire",
                                                    u"ModifierStrLibelleHoraire",
                                                    u"ModifierAfficherHeureLibelleHoraire",
                                                    u"RemplirLibelleHeures",
                                                    u"ModifierStrSequence",
                                                    u"ModifierAffichageSequence",
                                                    u"RemplirSequencesParDefaut"};

 protected:
  ~IServiceParametresLibelle() = default;
};

namespace ServiceTrv_ParametresLibelle {

// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil).
void ServiceParametresLibelle(TListeProxiesServicesInvocables* AListe, IPtr<IServiceParametresLibelle>& AService);
// The visibility of the start label of APlace, for the printer or the
// screen; for the place after the day's last, that of the last place's end
// label.
bool AfficherHeureLibelle(uint32_t APlace, bool AImprimante);

}  // namespace ServiceTrv_ParametresLibelle
