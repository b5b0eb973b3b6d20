#pragma once
// The list-column catalogue: one program-wide in-memory table that
// describes, for each kind of list of the product (the display and print
// lists of subjects, teachers, groups, classes, pupils, parents, internship
// masters, companies, interns, staff, inspectors, absences, punishments,
// sanctions and assessments, and the import list of pupils), every column
// the list offers: its name, its rank, its short and long labels, its
// default widths, and whether it is authorised, visible, editable and
// removable.
//
// The catalogue is built at program start (1,114 rows, from the column
// families of VlmColonFamilles) and rebuilt in four steps each time the
// display settings of the published base are reset: labels, authorisations
// (from the current base and the connected user's rights), display-list
// defaults, print-list defaults. Rows are never created or deleted after the
// build, only rewritten. Lookups by list and name ignore the case of the
// name; the label routines compare names exactly.
//
// The unit owns the table, the table its rows. Main thread only: the steps
// share the table's one cursor.
#include <cstdint>

#include "datacore/XiType.h"
#include "domain/Type_EnumereListe.h"
#include "domain/VlmColonFamilles.h"
#include "platform/Ensemble.h"

enum TypeAttributColonne : uint8_t { ColAutorise, ColVisible, ColEditable, ColSupprimable };
MK_TYPEINFO_ENUMERATION(TypeAttributColonne, u"ColAutorise", u"ColVisible", u"ColEditable", u"ColSupprimable");
// One byte, bit n for attribute n.
using TypeAttributsColonne = TEnsemble<TypeAttributColonne, 0, 3>;
MK_TYPEINFO_ENSEMBLE(TypeAttributsColonne, &TypeInfo_TypeAttributColonne);

inline constexpr TypeAttributsColonne cTousAttributsColonne{ColAutorise, ColVisible, ColEditable, ColSupprimable};

struct TypeInfosColonne {
  TypeGenreFichierQeL GenreFichier;
  TypeEnumereListe Liste;
  // Unique within a list kind, whatever its case.
  Chaine NomColonne;
  TypeAttributsColonne Attributs;
  Chaine LibelleCourt;
  Chaine LibelleLong;
  // The column's index in its family.
  uint32_t Rang;
  TypeTableauTailleColonne Taille;
};
MK_TYPEINFO_RECORD(TypeInfosColonne, MK_CHAMP(TypeInfosColonne, GenreFichier, &TypeInfo_TypeGenreFichierQeL),
                   MK_CHAMP(TypeInfosColonne, Liste, &TypeInfo_TypeEnumereListe),
                   MK_CHAMP(TypeInfosColonne, NomColonne, &TypeInfo_String),
                   MK_CHAMP(TypeInfosColonne, Attributs, &TypeInfo_TypeAttributsColonne),
                   MK_CHAMP(TypeInfosColonne, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeInfosColonne, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeInfosColonne, Rang, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosColonne, Taille, &TypeInfo_TypeTableauTailleColonne));
MK_DECLARER_ARTICLE(TypeInfosColonne);

// The catalogue's table, with its cursor and three indexes: by name (unique:
// list, then name ignoring case), by rank (list, then rank) and by list.
// Compared on their first key field only, the first two compare the list.
class TXiInfosColonne : public TXiC<TypeInfosColonne> {
  MK_CLASSE(TXiInfosColonne);

 public:
  TXiInfosColonne();

  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexRang;
  TIndexComparaison_* FIndexListe;
};

namespace VlmColon {

// The catalogue; nil before InitialiserCatalogue and after LibererCatalogue.
extern TXiInfosColonne* GInfosColonnes;

// Builds the catalogue anew: every column of each family once per list kind
// of the family, with every attribute (but for the few exceptions of the
// pupils' display and import lists), empty labels, its rank and its default
// widths.
void InitialiserCatalogue();
void LibererCatalogue();

// Makes the row of the list and name current (the name's case does not
// count); False when there is none.
bool ChercherColonne(TypeEnumereListe AListe, const Chaine& ANomColonne);
// Adds (AValeur) or removes the attributes of the row; nothing when there
// is no such row.
void ModifierAttributsColonne(TypeEnumereListe AListe, const Chaine& ANomColonne, bool AValeur,
                              TypeAttributsColonne AAttributs);

// The four rebuilding steps, in this order.
void AffecterLibelles();
// Ends with DesactiverColonnesLiveEdu.
void AppliquerAutorisations();
void DesactiverColonnesLiveEdu();
void ReinitialiserListesAffichage();
void ReinitialiserListesImpression();

// The label routines of the families: when the row's name is one of the
// family's columns (exact comparison), its labels are set and the answer is
// True; otherwise False and the row is left as it was. The placeholder of
// rank 0 keeps empty labels (the interns' and assessments' routines answer
// False for it). The teachers', pupils', parents' and staff routines also
// answer for the LiveEdu columns.
bool LibellesColonneMatiere(TypeInfosColonne& ARow);
bool LibellesColonneProf(TypeInfosColonne& ARow);
bool LibellesColonneGroupe(TypeInfosColonne& ARow);
bool LibellesColonneClasse(TypeInfosColonne& ARow);
// The pupils, the pupils of a group and the pupils of a class.
bool LibellesColonneEleve(TypeInfosColonne& ARow);
bool LibellesColonneResponsable(TypeInfosColonne& ARow);
bool LibellesColonneServiceSelection(TypeInfosColonne& ARow);
bool LibellesColonneMaitreDeStage(TypeInfosColonne& ARow);
// A place column (ranks 5 to 20) takes "L." / "Lieu-" before its labels, a
// headquarters column (29 to 44) "S." / "Siège-".
bool LibellesColonneEntreprise(TypeInfosColonne& ARow);
bool LibellesColonnePersonnel(TypeInfosColonne& ARow);
bool LibellesColonneInspecteur(TypeInfosColonne& ARow);
bool LibellesColonneAbsenceEleve(TypeInfosColonne& ARow);
bool LibellesColonnePunitionSanction(TypeInfosColonne& ARow);
bool LibellesColonnePunitionProgramme(TypeInfosColonne& ARow);
bool LibellesColonneStagiaire(TypeInfosColonne& ARow);
bool LibellesColonneDevoir(TypeInfosColonne& ARow);
// "Email LiveEdu", "Mot de passe LiveEdu" or "État LiveEdu" as both labels
// of the LiveEdu columns of the pupils, staff, teachers and parents.
bool LibellesColonneLiveEdu(TypeInfosColonne& ARow);
// The rank of a company column's name (exact comparison).
int32_t IndiceColonneEntreprise(const Chaine& ANom);
// The prefix of the row's rank in the company family, short or long; any
// other rank leaves AResultat as it was.
void PrefixeColonneEntreprise(bool ACourt, Chaine& AResultat, const TypeInfosColonne& ARow);

}  // namespace VlmColon
