#pragma once
// TRequetesRessource: the ties between the resources of the timetable. A
// group is made of classes and class parts, a class has class parts, class
// parts are linked to other parts, and a room can stand for a group of rooms
// (up to two levels). The lists of tied resources are rebuilt at each call
// and never hold a resource twice.
//
// The tables are the base object's (not owned); the five resource tables are
// taken at construction from the base object's genre/table associations.
// Numbers that designate no row give empty lists, false or 0. Main thread
// only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/TypeListe.h"
#include "tables/common/ListeGenreRessourceEtNumero.h"
#include "tables/common/Type_GenreRessource.h"

class TXiProfesseur;
class TXiGroupe;
class TXiClasse;
class TXiPartieDeClasse;
class TXiSalle;
class TXiRelationGroupeComposante;
class TXiRelationPartiesDeClasse;
class TXiRelationSalles;
class TXiClientServeur_;
class TRequetesDomaines;
class TAssocParGenreValeurEtTable;

class TRequetesRessource : public TRequetesXi {
  MK_CLASSE(TRequetesRessource);

 public:
  TRequetesRessource(TXiProfesseur* AProfesseurs, TXiGroupe* AGroupes, TXiClasse* AClasses,
                     TXiPartieDeClasse* APartiesDeClasse, TXiSalle* ASalles,
                     TXiRelationGroupeComposante* ARelationsGroupeComposante,
                     TXiRelationPartiesDeClasse* ARelationsPartiesDeClasse, TXiRelationSalles* ARelationsSalles,
                     TRequetesDomaines* ARequetesDomaines, TAssocParGenreValeurEtTable* AAssocGenres);

  // AListe (emptied first) gets the resource and the resources tied to it:
  // - a teacher: itself;
  // - a group: itself, then with AAvecComposants its classes and parts;
  // - a class: with AAvecGroupesContenants the groups holding it, itself,
  //   then with AAvecComposants its class parts;
  // - a class part: with AAvecGroupesContenants the groups holding it, with
  //   AAvecContenants its class, itself, then with AAvecComposants the parts
  //   linked to it;
  // - a room: by its kind and its room group (AFamilleSalles: the top group
  //   and all its members); the room structure is the room-links table's.
  void RessourcesLiees(TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecComposants, bool AAvecContenants,
                       bool AAvecGroupesContenants, bool AFamilleSalles, TypeListeGenreRessourceEtNumero& AListe);
  // Class parts: a link of the parts table joins them; rooms: AR1 is the
  // group or the top group of AR2; any other kind: false.
  bool SontRessourcesLiees(TypeGenreRessource AGenre, uint32_t AR1, uint32_t AR2);
  // The calendar of a class, of a class part's class, of a group's first
  // component; 0 otherwise.
  uint32_t CalendrierDeRessource(TypeGenreRessource AGenre, uint32_t ANumero);
  // The predefined row that the resource table of the kind keeps; 0 when the
  // kind has no table.
  uint32_t NumeroRessourcePredefinie(TypeGenreRessource AGenre);

  // The resource table of a kind (nil when the base declares none).
  TXiClientServeur_* TableDuGenre(TypeGenreRessource AGenre) const;

 private:
  void AjouterSalles(uint32_t ASalle, bool AAvecComposants, bool AAvecContenants, bool AFamilleSalles,
                     TypeListeGenreRessourceEtNumero& AListe);

  TXiProfesseur* FProfesseurs;
  TXiGroupe* FGroupes;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiSalle* FSalles;
  TXiRelationGroupeComposante* FRelationsGroupeComposante;
  TXiRelationPartiesDeClasse* FRelationsPartiesDeClasse;
  TXiRelationSalles* FRelationsSalles;
  TRequetesDomaines* FRequetesDomaines;
  TXiClientServeur_* FTablesDeGenre[5] = {};
};
