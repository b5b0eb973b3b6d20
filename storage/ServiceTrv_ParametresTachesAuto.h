#pragma once
// The service of the automatic-tasks settings (exports, saves, archives),
// answered by the domain layer and reached through the base's list of
// service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "tables/reference/ParametresTrv_TachesAuto.h"
#include "tables/reference/Type_TachesAuto.h"

class TListeProxiesServicesInvocables;

class IServiceParametresTachesAuto : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{CF57C7A5-8740-4E9E-AA43-DA9570208265}"_guid;
  // In the order the main server numbers them.
  virtual void ModifierExportationViraMel(bool ASurParametresClientServeur, bool AActiver,
                                          TypeModificationsExportAutoJV ATypeModif, bool AExportOnSave,
                                          bool AExportPourTousEtabs, uint32_t AHeureExport, bool AHeureFixe,
                                          double APeriodeExport) = 0;
  virtual void ModifierSauvegardeQEL(bool ASurParametresClientServeur, bool ASauvegardeActive,
                                     int32_t AFrequenceSauvegarde, const Chaine& ARepertoireSauvegarde,
                                     int32_t ACompteurDerniereSauvegarde, TDateTime ADateDerniereSauvegarde) = 0;
  virtual void ModifierSauvegardeViramel(bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                                         const Chaine& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                                         TDateTime ADateDerniereSauvegarde) = 0;
  virtual void ModifierSauvegardeCompteur(bool ASurParametresClientServeur, int32_t ACompteurDerniereSauvegarde) = 0;
  virtual void ModifierArchivageQEL(bool ASurParametresClientServeur, bool AActivation,
                                    TypeOptionsArchivage AOptionsArchivage, uint32_t AHeureArchivage,
                                    const Chaine& ARepertoire, uint32_t ANombreMax) = 0;
  virtual void ModifierArchivageViramel(bool AArchivageActif, TDateTime AHeureArchivage, uint32_t ANombreArchives,
                                        const Chaine& ARepertoireArchivage, TDateTime ADateProchainArchivage,
                                        bool AAvecPhoto, bool AAvecLettreType, bool AAvecDocJoint) = 0;
  virtual void ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                           TypeModificationsExportAutoJV ATypeModif, bool AExportOnSave,
                                           bool AExportPourTousEtabs, uint32_t AHeureExport, bool AHeureFixe,
                                           double APeriodeExport, TypeSocleEntPartenaire ASocleEntPartenaire) = 0;
  virtual void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) = 0;

 protected:
  ~IServiceParametresTachesAuto() = default;
};

namespace ServiceTrv_ParametresTachesAuto {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceParametresTachesAuto(TListeProxiesServicesInvocables* AListe, IPtr<IServiceParametresTachesAuto>& AService);
}  // namespace ServiceTrv_ParametresTachesAuto
