#pragma once
// The service interface of the classes, as the storage layer reaches it
// through the base's list of service proxies: the default-row manager of the
// table creates the built-in empty class through it. The service itself lives
// in the domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceClasse : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{ECAB7DF9-CED8-4049-AB50-A04794F1D752}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {
      u"Creer",
      u"CreerInfosCompletAvecContraintes",
      u"ModifierNom",
      u"ModifierInfos",
      u"ModifierInfosTableau",
      u"ModifierEffectif",
      u"ModifierEffectifTableau",
      u"ModifierTravailEnDemiJournee",
      u"ModifierTravailEnDemiJourneeTableau",
      u"ModifierMaxHeuresParJour",
      u"ModifierMaxHeuresParJourTableau",
      u"ModifierMaxHeuresMatin",
      u"ModifierMaxHeuresMatinTableau",
      u"ModifierMaxHeuresApresMidi",
      u"ModifierMaxHeuresApresMidiTableau",
      u"ModifierMaxMatinsTravailles",
      u"ModifierMaxMatinsTravaillesTableau",
      u"ModifierMaxApresMidisTravailles",
      u"ModifierMaxApresMidisTravaillesTableau",
      u"ModifierCalendrier",
      u"ModifierCalendrierTableau",
      u"ModifierNiveau",
      u"ModifierNiveauTableau",
      u"ModifierProfPrincipal",
      u"ModifierProfPrincipalTableau",
      u"ModifierProfPrincipal2",
      u"ModifierProfPrincipal2Tableau",
      u"ModifierDivisionGEP",
      u"ModifierNomDivisionGEP",
      u"ModifierEtablissement",
      u"ModifierEtablissementTableau",
      u"ModifierJoursEcourtesMatin",
      u"ModifierJoursEcourtesMatinTableau",
      u"ModifierHeuresEcourteesMatin",
      u"ModifierHeuresEcourteesMatinTableau",
      u"ModifierJoursEcourtesApresMidi",
      u"ModifierJoursEcourtesApresMidiTableau",
      u"ModifierHeuresEcourteesApresMidi",
      u"ModifierHeuresEcourteesApresMidiTableau",
      u"ModifierJoursConcernesDemiPension",
      u"ModifierJoursConcernesDemiPensionTableau",
      u"AjouterOuRetirerJoursDansJoursConcernesDemiPension",
      u"AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau",
      u"ModifierCouleur",
      u"ModifierCouleurTableau",
      u"AffecterContraintesInitiales",
      u"ModifierGenreNotation",
      u"ModifierGenreNotationTableau",
      u"ModifierAttributBulletinPersonnalise",
      u"ModifierExamenScolaire",
      u"ModifierExamenScolaireTableau",
      u"ModifierFiliere",
      u"ModifierFiliereTableau",
      u"ModifierDatesSaisieOrientations",
      u"ModifierDatesSaisieOrientationsTableau",
      u"ModifierPublierSaisieOrientations",
      u"ModifierPublierSaisieOrientationsTableau",
      u"ModifierAttributRelevePersonnalise",
      u"ModifierAttributRelevePersonnaliseTableau",
      u"ModifierPublierBrevet",
      u"ModifierPublierBrevetTableau",
      u"ModifierDatePublierBrevet",
      u"ModifierDatePublierBrevetTableau",
      u"ModifierPublierCompetence",
      u"ModifierMaquetteReleve",
      u"ModifierSuffixePourGroupe",
      u"ReInitialiserContraintesTableau",
      u"Supprimer",
      u"SupprimerTableau",
      u"SupprimerToutes"};
  // A new class of that name; ACreationClasseParDefaut for the built-in
  // empty class.
  virtual void Creer(const Chaine& ANom, bool ACreationClasseParDefaut, uint32_t& ANumeroCree) = 0;
  // The operations below raise the abstract-operation error unless the
  // implementation gives them.
  virtual void ModifierProfPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal);
  virtual void ModifierProfPrincipal2(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal2);
  virtual void ModifierDatePublierBrevet(uint32_t ANumeroClasse, TDateTime ADatePublierBrevet);
  virtual void ModifierMaquetteReleve(uint32_t ANumeroClasse, uint32_t ANumeroMaquetteReleve);
  virtual void Supprimer(uint32_t ANumeroClasse);

 protected:
  ~IServiceClasse() = default;
};

namespace ServiceTrv_Classe {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceClasse(TListeProxiesServicesInvocables* AListe, IPtr<IServiceClasse>& AService);
}  // namespace ServiceTrv_Classe
