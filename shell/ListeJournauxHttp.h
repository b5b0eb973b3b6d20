#pragma once
// The administrable journals of a server, by name, with the on/off state of
// those that keep it in the application's parameter file: one node under the
// root named after the journal's save node, attribute "VERSION" = 1, and,
// only when the journal is on, a child "ACTIF" holding "1".
// Main thread only.
#include <vector>

#include "foundation/AssociationStringObject.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "shell/I_Journal.h"

class TListeJournauxHttp : public TObject {
  MK_CLASSE(TListeJournauxHttp);

 public:
  class TInfoJournal : public TObject {
    MK_CLASSE(TInfoJournal);

   public:
    TInfoJournal(const IPtr<IAdministrationJournal>& AJournal, const Chaine& ANomNoeudSauvegarde)
        : Journal(AJournal), NomNoeudSauvegarde(ANomNoeudSauvegarde) {}
    IPtr<IAdministrationJournal> Journal;
    // Empty when the journal's state is not kept.
    Chaine NomNoeudSauvegarde;
  };
  using TypeListeAdminJournalHttp = std::vector<IPtr<IAdministrationJournal>>;

  // APersistance may be nil: nothing is then read or written.
  explicit TListeJournauxHttp(const IPtr<IPersistanceParametresApplicatif>& APersistance);
  ~TListeJournauxHttp() override;
  TListeJournauxHttp(const TListeJournauxHttp&) = delete;
  TListeJournauxHttp& operator=(const TListeJournauxHttp&) = delete;

  // Lists the journal under its name unless that name is listed already (a
  // second journal of the same name is ignored), then reads its stored state
  // when it has a save node.
  void AjouterJournal(const IPtr<IAdministrationJournal>& AJournal, const Chaine& ANomNoeudSauvegarde);
  // Nil when no journal of that name (exact comparison) is listed.
  IPtr<IAdministrationJournal> GetJournal(const Chaine& ANom) const;
  // The listed journals in the order of their names (UTF-16 code units).
  TypeListeAdminJournalHttp GetListeJournaux();
  // Switches the journal as its node says ("ACTIF" greater than 0); a missing
  // node leaves it as it is.
  void Lire(const Chaine& ANom);
  // Stores the journal's current state.
  void Ecrire(const Chaine& ANom);
  // Replaces the node ANomNoeudSauvegarde by one holding AActif, then saves
  // the parameter file; nothing without a persistence or a node name.
  static void Ecrire(const IPtr<IPersistanceParametresApplicatif>& APersistance, const Chaine& ANomNoeudSauvegarde,
                     bool AActif);

 private:
  TInfoJournal* Info(const Chaine& ANom) const;

  TAssociationStringObject FListeJournaux;
  IPtr<IPersistanceParametresApplicatif> FPersistance;
};
