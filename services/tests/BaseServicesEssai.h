#pragma once
// A school base for the tests of the local services: the whole test base
// (base/tests/BaseXiTrvEssai.h), a transactional persistent base over it (so
// that the services' transactions commit and roll back the tables), and the
// list of service proxies that the base object holds. Rows are made through
// the tables; a dump of some tables tells whether a call changed them.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "tables/marks/Type_PeriodeDeNotation.h"

class TNetBase;
class TXiClientServeur_;

class TBaseServicesEssai {
 public:
  TBaseServicesEssai();
  // The list is emptied first (its services go), then the persistent base,
  // then the base object.
  ~TBaseServicesEssai();
  TBaseServicesEssai(const TBaseServicesEssai&) = delete;
  TBaseServicesEssai& operator=(const TBaseServicesEssai&) = delete;

  TBaseXiTrvEssai& Base() const { return *FBase; }
  TNetBase* NetBase() const { return FNetBase.get(); }
  TListeProxiesServicesInvocables* Liste() const { return FListe.get(); }

  // The parameter blocks' stored groups registered in the persistent base,
  // which takes the current data version as a loaded base has it: a
  // transaction backs a block up before its first change and a rollback
  // reads it back in that version's layout. (The version first: a new
  // version empties the base's registered data.)
  void RecenserParametres();

  // A pupil with the rows a pupil needs (two logins, the exit rule every
  // pupil made here shares) and the given contact details (0: none).
  uint32_t CreerEleve(const Chaine& ANom, uint32_t ACoordonnees);
  uint32_t CreerCoordonnees(const Chaine& AEmail);
  uint32_t CreerAuthentifiant(const Chaine& ALogin);
  uint32_t CreerProfesseur(const Chaine& ANom);
  // The rows every class refers to: the principal establishment of the base
  // and the standard mark-statement layout.
  void CreerLignesRequisesClasse();
  // The predefined grading period of AGenre (pnTrimestre1 to pnAnnuelle) as
  // a base's initial rows make it: its origin, its kind of notation with
  // its trimester or semester, recorded as the base's period of that genre.
  uint32_t CreerPeriodePredefinie(TypeGenrePeriodeNotation AGenre, const Chaine& ALibelle);

  // The grid's week: APlacesParJour places a day of an hour each (one place
  // a sequence), Monday to Friday open, the week starting on Monday.
  void AppliquerGrilleSemaine(uint32_t APlacesParJour);

  // Every live row of the tables, one line per row: the table's class, the
  // number and the record's values.
  static std::string Etat(std::initializer_list<TXiClientServeur_*> ATables);
  // The same for every table of the base.
  std::string EtatComplet() const;

 private:
  std::unique_ptr<TBaseXiTrvEssai> FBase;
  std::unique_ptr<TNetBase> FNetBase;
  std::unique_ptr<TListeProxiesServicesInvocables> FListe;
};
