#pragma once
// The service interface of the teaching groups, as the storage layer reaches it through
// the base's list of service proxies: the default-row manager of the table
// creates its built-in rows through it. The service itself lives in the
// domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_Groupe.h"

class TListeProxiesServicesInvocables;

class IServiceGroupe : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"Creer",
                                                    u"CreerParRepartition",
                                                    u"ModifierNomQEL",
                                                    u"ModifierNomVIRAMEL",
                                                    u"ModifierEffectif",
                                                    u"ModifierEffectifTableau",
                                                    u"ModifierNiveau",
                                                    u"ModifierNiveauTableau",
                                                    u"ModifierGroupeGEP",
                                                    u"ModifierNomGroupeGEP",
                                                    u"ModifierContrat",
                                                    u"ModifierContratTableau",
                                                    u"MettreAJourContratSiNecessaire",
                                                    u"MettreAJourContratTableauSiNecessaire",
                                                    u"ModifierMAJAutoDepuisQEL",
                                                    u"ModifierGenreNotation",
                                                    u"ActualiserGenreNotation",
                                                    u"ReinitialiserNomsGroupeGEP",
                                                    u"MettreAJourContratDeClasse",
                                                    u"Identifier",
                                                    u"Supprimer",
                                                    u"SupprimerTableau",
                                                    u"SupprimerTous"};
  // A new group of that name (both names derived from it), created by the
  // timetable product or not, updated automatically from it or not.
  virtual void Creer(const Chaine& ANom, bool ACreeParQEL, bool AMAJAutoDepuisQEL, uint32_t& ANumeroCree) = 0;

  // The operations below raise the abstract-operation error unless the
  // implementation gives them.
  virtual void ModifierNomQEL(uint32_t ANumeroGroupe, const Chaine& ANom);
  virtual void ModifierNomVIRAMEL(uint32_t ANumeroGroupe, const Chaine& ANom);
  virtual void ModifierGenreNotation(uint32_t ANumeroGroupe, TypeGenreNotation AGenreNotation);
  virtual void Supprimer(uint32_t ANumeroGroupe);

 protected:
  ~IServiceGroupe() = default;
};

namespace ServiceTrv_Groupe {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceGroupe(TListeProxiesServicesInvocables* AListe, IPtr<IServiceGroupe>& AService);
}  // namespace ServiceTrv_Groupe
