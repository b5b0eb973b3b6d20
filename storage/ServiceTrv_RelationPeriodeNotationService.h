#pragma once
// The service interface of the marking periods of the services, as the
// corrections made after a base is read reach it. The service itself lives in
// the domain layer, which declares its other operations; storage reaches it
// through the base's list of service proxies (ServicesInvocables::Service).
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class IServiceRelationPeriodeNotationService : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D730A6B9-2D9C-4518-9E06-EC304C4EE019}"_guid;
  // The operations in slot order, as both ends of a remote call name them.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"Creer",
                                                    u"Modifier",
                                                    u"ModifierPeriodeActive",
                                                    u"ModifierMoyenneParSousMatiere",
                                                    u"ModifierRefBulletinSurLaClasse",
                                                    u"ModifierAvecBonus",
                                                    u"ModifierUniquementNotesSupA10",
                                                    u"ModifierCoefficientService",
                                                    u"ModifierCoefficientNoteHaute",
                                                    u"ModifierCoefficientNoteBasse",
                                                    u"ModifierArrondi",
                                                    u"ModifierArrondiMoyClasseGroupe",
                                                    u"InverserActivitePeriode",
                                                    u"ModifierNombreECTS",
                                                    u"Supprimer",
                                                    u"SupprimerTableau"};
  // The link of the service with the period (0: the yearly row).
  virtual void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroService, uint32_t& ANumeroCree) = 0;
  // Sets whether the service's marking period is active.
  virtual void ModifierPeriodeActive(uint32_t ANumeroRelationPeriodeNotationService, bool APeriodeActive) = 0;
  virtual void ModifierUniquementNotesSupA10(uint32_t ANumeroRelationPeriodeNotationService,
                                             bool AUniquementNotesSupA10) = 0;
  // Mark-format coefficients (256 is 1.00).
  virtual void ModifierCoefficientNoteHaute(uint32_t ANumeroRelationPeriodeNotationService,
                                            uint16_t ACoefficientNoteHaute) = 0;
  virtual void ModifierCoefficientNoteBasse(uint32_t ANumeroRelationPeriodeNotationService,
                                            uint16_t ACoefficientNoteBasse) = 0;

 protected:
  ~IServiceRelationPeriodeNotationService() = default;
};
