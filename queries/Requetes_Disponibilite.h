#pragma once
// TRequetesDisponibilite: the availability rows that are not the same in the
// A weeks and in the B weeks of the fortnight, and the resource that carries
// the availabilities of another (a class part: its class; a room of a room
// group: the top group).
//
// The tables, blocks and queries are the base object's (not owned). Numbers
// that designate no row give false or empty lists. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "foundation/TypeListe.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/timetable/Type_GenreArticleDispo.h"

class TXiProfesseur;
class TXiClasse;
class TXiSalle;
class TXiCours;
class TXiDisponibilite;
class TXiPartieDeClasse;
class TXiRelationSalles;
class TParametresAnnee;
class TRequetesDomaines;

class TRequetesDisponibilite : public TRequetesXi {
  MK_CLASSE(TRequetesDisponibilite);

 public:
  TRequetesDisponibilite(TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiSalle* ASalles, TXiCours* ACours,
                         TXiDisponibilite* ADisponibilites, TXiPartieDeClasse* APartiesDeClasse,
                         TXiRelationSalles* ARelationsSalles, TParametresAnnee* AParametresAnnee,
                         TRequetesDomaines* ARequetesDomaines);

  // The row's weeks differ between the A and the B weeks (with a calendar
  // other than 0, even once widened to its periods); false for a missing
  // row or a course's availability.
  bool EstDisponibiliteDifferencieeAB(uint32_t ADispo, uint32_t ACalendrier);
  // The article's rows (all with AToutes, else those meeting ADomaine), in
  // the table's order, for which EstDisponibiliteDifferencieeAB holds;
  // ADispos is emptied first.
  void DisponibilitesDifferencieesAB(TypeGenreArticleDispo AGenreArticle, uint32_t ANumero, uint32_t ACalendrier,
                                     bool AToutes, const TypeDomaine& ADomaine, TypeListeCardinal& ADispos);
  // A class part: its class (itself when the part does not exist); a room:
  // the top group of its room group, else itself; any other resource itself.
  TypeGenreRessourceEtNumero RessourcePorteuse(TypeGenreRessource AGenre, uint32_t ANumero);

 private:
  TXiProfesseur* FProfesseurs;
  TXiClasse* FClasses;
  TXiSalle* FSalles;
  TXiCours* FCours;
  TXiDisponibilite* FDisponibilites;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiRelationSalles* FRelationsSalles;
  TParametresAnnee* FParametresAnnee;
  TRequetesDomaines* FRequetesDomaines;
};
