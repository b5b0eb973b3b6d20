#pragma once
// The correspondences of the timetabling product's exchanges: a pair of
// labels, for one kind of resource (subject, teacher, class, group), stands
// for the school's row of that kind whose ident is IdentVLM. Main thread
// only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/timetable/Type_CorrespondanceRessourceQeL.h"

class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiProfesseur;

struct TypeCorrespondance {
  uint32_t Ident;
  uint32_t IdentVLM;  // the ident of the row in the table of Genre, never 0
  Chaine Libelle1QeL;
  Chaine Libelle2QeL;
  TypeCorrespondanceRessourceQeL Genre;
};
MK_TYPEINFO_RECORD(TypeCorrespondance, MK_CHAMP(TypeCorrespondance, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCorrespondance, IdentVLM, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCorrespondance, Libelle1QeL, &TypeInfo_String),
                   MK_CHAMP(TypeCorrespondance, Libelle2QeL, &TypeInfo_String),
                   MK_CHAMP(TypeCorrespondance, Genre, &TypeInfo_TypeCorrespondanceRessourceQeL));
MK_DECLARER_ARTICLE(TypeCorrespondance);

class TXiCorrespondance_Base : public TXiClientServeur<TypeCorrespondance> {
  MK_CLASSE(TXiCorrespondance_Base);

 public:
  // The tables are those the base associates with the kinds; they are kept
  // for the base's creation order.
  TXiCorrespondance_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                         TXiProfesseur* AProfesseurs);

  // The resource by its kind and by ident, not null.
  void DeclarerReferences() override;

  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeCorrespondance>* FIndexLibellesGenre;  // unique
  TIndexComparaison<TypeCorrespondance>* FIndexGenreIdent;
};

class TXiCorrespondance : public TXiCorrespondance_Base {
  MK_CLASSE(TXiCorrespondance);

 public:
  TXiCorrespondance(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs);

  TypeListeCardinal NumerosCorrespondancesDeRessource(TypeCorrespondanceRessourceQeL AGenre, uint32_t AIdentVLM);
};
