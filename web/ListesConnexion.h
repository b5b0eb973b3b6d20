#pragma once
// IListesConnexion: the lists the login answer writes about its user (his
// classes and groups, his pillars, the tabs of his results, the grading
// periods, a teacher's lists by tab, the visible groups, the previous years)
// and his account with the outside mail service. The page builders draw
// them; the page layer hands the login one per published base
// (PagesRequetesHttp.h), so that the login writes them without including
// the page layer. Stateless for its callers; main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DocumentXml.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "web/HttpRessource.h"
#include "web/TypeGenreEspace.h"

class IListesConnexion {
 public:
  // The user's account row with the outside mail service; 0 for a kind
  // without one or no account. A user number that does not exist raises
  // the table's EExceptionArticleInexistant.
  virtual uint32_t GetNumeroLiveEdu(TypeHttpRessource AGenreUtilisateur, uint32_t ANumeroUtilisateur) const = 0;
  // "Classe": the pupil's last class of the year; a "Groupe" per group of
  // his over the year.
  virtual void AjouterClasseEtGroupes(uint32_t AEleve, const IXMLNode& APere) const = 0;
  // A "Pilier" per pillar of the pupil, under an "Onglet" G = AOnglet;
  // true when he has one.
  virtual bool AjouterPiliers(uint32_t AEleve, const IXMLNode& APere, TypeGenreOngletInternet AOnglet) const = 0;
  // The tabs of the pupil's results with their published periods.
  virtual void AjouterOngletsDEleve(uint32_t AEleve, const IXMLNode& ANoeud, TypeGenreEspace AGenreEspace) const = 0;
  // "ListePeriodes" with one "Periode" per choice (a set of the choice
  // bits); the months without an open day are left out unless ATousLesMois.
  virtual void AjouterListePeriodes(const IXMLNode& ANoeud, uint8_t AChoix, bool ATousLesMois) const = 0;
  // The lists of every tab of the teacher under ANoeud; AOnglets receives
  // the tabs he may open.
  virtual void AjouterListesDuProfesseur(uint32_t AProfesseur, const IXMLNode& ANoeud,
                                         TypeGenresOngletInternet& AOnglets, TypeGenreEspace AGenreEspace) const = 0;
  // The groups shown to the spaces, in the groups' order on that flag.
  virtual void NumerosGroupesVisibles(TypeListeCardinal& AGroupes) const = 0;
  // "ListeAnneesPrecedentes"; false when the base has no previous year
  // (nothing written).
  virtual bool AjouterAnneesPrecedentes(const IXMLNode& APere) const = 0;

 protected:
  ~IListesConnexion() = default;
};
