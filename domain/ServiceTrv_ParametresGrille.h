#pragma once
// The service interface through which the settings of the timetable grid
// (open days, places, sequences, canteen services, breaks, free half-days)
// change, and
// its getter: the operations are carried out by the service
// implementations, locally or on the main server. This layer calls none of
// them; the names in slot order are those both ends of a remote call use.
// Main thread only.
#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceParametresGrille : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{ED765BCC-8A3D-48A7-AC51-601735673F8E}"_guid;
  static constexpr const char16_t* cOperations[] = {u"ModifierJourOuvre",
                                                    u"ModifierPlacesParSequence",
                                                    u"ModifierSequencesParJour",
                                                    u"ModifierDureeSequence",
                                                    u"ModifierPremierJourSemaine",
                                                    u"ModifierJoursConcernesDemiPension",
                                                    u"ModifierDemiPensionServiceRemplissage",
                                                    u"ModifierDemiPensionServiceActif",
                                                    u"MettreDemiPensionServicesInactifFrom",
                                                    u"ModifierDemiPensionServiceEffectif",
                                                    u"ModifierDemiPensionServiceDebutFin",
                                                    u"ModifierDemiPensionDebutFin",
                                                    u"ModifierDemiPensionActivations",
                                                    u"ModifierJourneeContinue",
                                                    u"ModifierInterClasseActive",
                                                    u"ModifierInterClassePlace",
                                                    u"ModifierJoursLibres",
                                                    u"ModifierAvecHeuresPleinesApresMidi",
                                                    u"ModifierGrilleImposeeparQEL",
                                                    u"ModifierPlaceDemiJourneeAbsence"};

 protected:
  ~IServiceParametresGrille() = default;
};

namespace ServiceTrv_ParametresGrille {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceParametresGrille(TListeProxiesServicesInvocables* AListe, IPtr<IServiceParametresGrille>& AService);
}  // namespace ServiceTrv_ParametresGrille
