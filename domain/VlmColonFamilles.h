#pragma once
// The column families of the list-column catalogue: for each kind of row a
// list shows, the ordered names of its columns (a column's position is its
// rank in every list of the family), their short and long labels and their
// default widths. Constant tables; the labels are resource strings read when
// the catalogue's labels are set.
#include <array>
#include <cstdint>

#include "platform/Ressources.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"
#include "tables/forecast/Type_GenreTailleColonne.h"

// Signed widths, one per width slot.
using TypeTableauTailleColonne = std::array<int32_t, cNbGenresTailleColonne>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauTailleColonne, &TypeInfo_Integer, &TypeInfo_TypeGenreTailleColonne);

struct TypeColonneFamille {
  const char16_t* Nom;
  // Nil: the column has no labels of its family (the placeholder of rank 0,
  // the icon columns, and the LiveEdu columns, which the LiveEdu labels
  // name).
  const TResourceString* Court;
  const TResourceString* Long;
  TypeTableauTailleColonne Taille;
  // Put directly after both labels.
  const TResourceString* Suite = nullptr;
  bool LiveEdu = false;
};

struct TypeFamilleColonnes {
  const TypeColonneFamille* Colonnes;
  int32_t Nombre;

  const TypeColonneFamille& operator[](int32_t ARang) const { return Colonnes[ARang]; }
  // The rank of the name (exact comparison); -1 when the family has none.
  int32_t RangDe(ChaineVue ANom) const;
};

namespace VlmColonFamilles {

extern const TypeFamilleColonnes FamilleMatiere;
extern const TypeFamilleColonnes FamilleProf;
extern const TypeFamilleColonnes FamilleGroupe;
extern const TypeFamilleColonnes FamilleClasse;
extern const TypeFamilleColonnes FamilleEleve;
// The pupils of a group and of a class. Ranks 18 to 30 follow the order of
// their labels and rules: entry and exit dates in the group (class),
// options, options 1 to 6, régime, status, last training, last class.
extern const TypeFamilleColonnes FamilleGEleve;
extern const TypeFamilleColonnes FamilleCEleve;
extern const TypeFamilleColonnes FamilleResponsable;
extern const TypeFamilleColonnes FamilleServiceSelection;
extern const TypeFamilleColonnes FamilleMaitreDeStage;
extern const TypeFamilleColonnes FamilleAbsenceEleve;
extern const TypeFamilleColonnes FamillePersonnel;
extern const TypeFamilleColonnes FamilleInspecteur;
extern const TypeFamilleColonnes FamillePunition;
extern const TypeFamilleColonnes FamilleSanction;
extern const TypeFamilleColonnes FamillePunitionProgramme;
extern const TypeFamilleColonnes FamilleEntreprise;
extern const TypeFamilleColonnes FamilleStagiaire;
extern const TypeFamilleColonnes FamilleDevoir;

}  // namespace VlmColonFamilles
