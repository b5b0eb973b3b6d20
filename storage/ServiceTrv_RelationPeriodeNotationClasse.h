#pragma once
// The service interface of the links between classes and marking periods,
// reached through the base's list of service proxies: the domain layer's
// wrappers and its repairs after a load change the links through it. Only the
// operations the program calls are declared. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/DateHeure.h"

class TListeProxiesServicesInvocables;

class IServiceRelationPeriodeNotationClasse : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3AED1794-3E69-45DF-ACF8-5A4BFCA2D2FC}"_guid;
  // The operations in slot order, as both ends of a remote call name them.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"Creer",
                                                    u"ModifierCoefficient",
                                                    u"ModifierArrondi",
                                                    u"ModifierNoteCloture",
                                                    u"ModifierNoteClotureDuTableau",
                                                    u"ModifierApprCloture",
                                                    u"ModifierApprClotureDuTableau",
                                                    u"ModifierB2ICloture",
                                                    u"ModifierB2IClotureDuTableau",
                                                    u"ModifierBulletin",
                                                    u"ModifierBulletinDuTableau",
                                                    u"ModifierDateClotureVS",
                                                    u"ModifierDateClotureVSDuTableau",
                                                    u"ModifierDateClotureVSDuTableauParLaDateConseil",
                                                    u"ModifierDateBulletin",
                                                    u"ModifierTableauDatePublicationBulletin",
                                                    u"ModifierPublierBulletin",
                                                    u"ModifierTableauPublierBulletin",
                                                    u"ModifierDateReleve",
                                                    u"ModifierTableauDatePublicationReleve",
                                                    u"ModifierPublierReleve",
                                                    u"ModifierTableauPublierReleve",
                                                    u"ModifierDateConseilClasse",
                                                    u"Supprimer"};
  virtual void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse, uint32_t& ANumeroCree) = 0;
  virtual void ModifierNoteCloture(uint32_t ANumeroRelationPeriodeNotationClasse, bool ACloturer) = 0;
  virtual void ModifierApprCloture(uint32_t ANumeroRelationPeriodeNotationClasse, bool ACloturer) = 0;
  virtual void ModifierBulletin(uint32_t ANumeroRelationPeriodeNotationClasse, uint32_t ANumeroBulletin) = 0;
  virtual void ModifierDateClotureVS(uint32_t ANumeroRelationPeriodeNotationClasse, TDateTime ADateClotureVS) = 0;
  virtual void ModifierDateBulletin(uint32_t ANumeroRelationPeriodeNotationClasse,
                                    TDateTime ADatePublicationBulletin) = 0;
  virtual void ModifierDateReleve(uint32_t ANumeroRelationPeriodeNotationClasse, TDateTime ADatePublicationReleve) = 0;

 protected:
  ~IServiceRelationPeriodeNotationClasse() = default;
};
