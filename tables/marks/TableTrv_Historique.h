#pragma once
// The results kept from past school years: the averages of a pupil and of
// the pupil's class in a subject, with the year, level, class, teacher and
// establishment of that time. The pupil, class and teacher are of the base
// or former ones (their genre field names the table). Rows come in groups: a
// summary row (EstPere, its own ident in IdentHistoriquePere) and the detail
// rows that carry its ident; the table does not enforce this. The key is the
// year, level, pupil, subject, subject entry, teacher and class. No
// restriction, no built-in row. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_Note.h"
#include "tables/marks/Type_GenreClasseHistorique.h"
#include "tables/marks/Type_GenreEleveHistorique.h"
#include "tables/marks/Type_GenreProfesseurHistorique.h"

class TXiClasse;
class TXiClasseHistorique;
class TXiEleve;
class TXiEleveHistorique;
class TXiEtablissement;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiProfesseur;
class TXiProfesseurHistorique;

struct TypeHistorique {
  uint32_t Ident;
  // The ident of the summary row this row details; a summary row's own.
  uint32_t IdentHistoriquePere;
  // A summary row.
  Boolean EstPere;
  uint32_t Annee;
  TypeGenreEleveHistorique GenreEleveHistorique;
  uint32_t NumeroEleve;
  uint32_t NumeroMatiere;      // the subject entry (TXiMatiere), 0 for none
  uint32_t NumeroMetaMatiere;  // the subject (TXiMetaMatiere), 0 for none
  TypeGenreProfesseurHistorique GenreProfesseurHistorique;
  uint32_t NumeroProfesseur;     // 0 for none
  uint32_t NumeroEtablissement;  // TXiEtablissement, 0 for none
  TypeGenreClasseHistorique GenreClasseHistorique;
  uint32_t NumeroClasse;  // 0 for none
  uint32_t NumeroNiveau;  // TXiNiveau, 0 for none
  uint32_t Occurrence;
  TypeNote MoyenneEleve;
  TypeNote MoyenneClasse;
};
MK_TYPEINFO_RECORD(TypeHistorique, MK_CHAMP(TypeHistorique, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeHistorique, IdentHistoriquePere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeHistorique, EstPere, &TypeInfo_Boolean),
                   MK_CHAMP(TypeHistorique, Annee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeHistorique, GenreEleveHistorique, &TypeInfo_TypeGenreEleveHistorique),
                   MK_CHAMP(TypeHistorique, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeHistorique, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeHistorique, NumeroMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeHistorique, GenreProfesseurHistorique, &TypeInfo_TypeGenreProfesseurHistorique),
                   MK_CHAMP(TypeHistorique, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeHistorique, NumeroEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeHistorique, GenreClasseHistorique, &TypeInfo_TypeGenreClasseHistorique),
                   MK_CHAMP(TypeHistorique, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeHistorique, NumeroNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeHistorique, Occurrence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeHistorique, MoyenneEleve, &TypeInfo_Word),
                   MK_CHAMP(TypeHistorique, MoyenneClasse, &TypeInfo_Word));
MK_DECLARER_ARTICLE(TypeHistorique);

// The year argument of the year finders that stands for every year.
inline constexpr uint32_t cToutesAnneesHistorique = 0xFFFFFFFF;

class TXiHistorique_Base : public TXiClientServeur<TypeHistorique> {
  MK_CLASSE(TXiHistorique_Base);

 public:
  TXiHistorique_Base(TXiClasse* AClasses, TXiClasseHistorique* AClassesHistoriques, TXiEleve* AEleves,
                     TXiEleveHistorique* AElevesHistoriques, TXiEtablissement* AEtablissements, TXiMatiere* AMatieres,
                     TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs,
                     TXiProfesseurHistorique* AProfesseursHistoriques);

  // The pupil, class and teacher through the base's association of their
  // genre values with tables.
  void DeclarerReferences() override;

  // ---- Finders (lists empty when nothing matches)
  // The row with that whole key, 0 when none.
  uint32_t NumeroHistorique(uint32_t AAnnee, uint32_t ANumeroNiveau, TypeGenreEleveHistorique AGenreEleve,
                            uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere, uint32_t ANumeroMatiere,
                            TypeGenreProfesseurHistorique AGenreProfesseur, uint32_t ANumeroProfesseur,
                            TypeGenreClasseHistorique AGenreClasse, uint32_t ANumeroClasse);
  // The rows of the class, year ascending.
  void NumerosHistoriquesDeClasse(uint32_t ANumeroClasse, TypeGenreClasseHistorique AGenreClasse,
                                  TCardinalDynArray& ANumeros);
  void NumerosHistoriquesDeProfesseur(uint32_t ANumeroProfesseur, TypeGenreProfesseurHistorique AGenreProfesseur,
                                      TCardinalDynArray& ANumeros);
  void NumerosHistoriquesDEtablissement(uint32_t ANumeroEtablissement, TCardinalDynArray& ANumeros);
  void NumerosHistoriquesDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros);
  void NumerosHistoriquesDeMetaMatiere(uint32_t ANumeroMetaMatiere, TCardinalDynArray& ANumeros);
  void NumerosHistoriquesDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros);
  // The year finders: the rows of the year (every year for
  // cToutesAnneesHistorique), summary rows only unless AAvecDetails.
  // By key (level, pupil, subject, teacher, class).
  void NumerosHistoriquesDAnnee(uint32_t AAnnee, bool AAvecDetails, TCardinalDynArray& ANumeros);
  // The class's rows, year ascending.
  void NumerosHistoriquesDeClasseEtAnnee(TypeGenreClasseHistorique AGenreClasse, uint32_t ANumeroClasse,
                                         uint32_t AAnnee, bool AAvecDetails, TCardinalDynArray& ANumeros);
  // The pupil's rows, most recent year first.
  void NumerosHistoriquesDEleve(TypeGenreEleveHistorique AGenreEleve, uint32_t ANumeroEleve, uint32_t AAnnee,
                                bool AAvecDetails, TCardinalDynArray& ANumeros);
  // The detail rows of the summary row, ascending ident.
  // EExceptionArticleInexistant when the number designates no row.
  void NumerosDetailsHistorique(uint32_t ANumero, TCardinalDynArray& ANumeros);

  TXiClasse* FClasses;
  TXiClasseHistorique* FClassesHistoriques;
  TXiEleve* FEleves;
  TXiEleveHistorique* FElevesHistoriques;
  TXiEtablissement* FEtablissements;
  TXiMatiere* FMatieres;
  TXiMetaMatiere* FMetaMatieres;
  TXiNiveau* FNiveaux;
  TXiProfesseur* FProfesseurs;
  TXiProfesseurHistorique* FProfesseursHistoriques;
  // Annee, NumeroNiveau, !GenreEleveHistorique, NumeroEleve, NumeroMetaMatiere,
  // NumeroMatiere, !GenreProfesseurHistorique, NumeroProfesseur,
  // !GenreClasseHistorique, NumeroClasse
  TIndexComparaison<TypeHistorique>* FIndexCle;  // unique
  // !GenreEleveHistorique, NumeroEleve, NumeroNiveau, NumeroMetaMatiere,
  // NumeroMatiere, !GenreProfesseurHistorique, NumeroProfesseur,
  // !GenreClasseHistorique, NumeroClasse, !Annee
  TIndexComparaison<TypeHistorique>* FIndexEleveNiveau;
  // IdentHistoriquePere, !EstPere, Ident
  TIndexComparaison<TypeHistorique>* FIndexPere;
  // !GenreEleveHistorique, NumeroEleve, !Annee
  TIndexComparaison<TypeHistorique>* FIndexEleveAnnee;
  // !GenreClasseHistorique, NumeroClasse, Annee
  TIndexComparaison<TypeHistorique>* FIndexClasseAnnee;
  TIndexComparaison<TypeHistorique>* FIndexEtablissement;
  TIndexComparaison<TypeHistorique>* FIndexMatiere;
  TIndexComparaison<TypeHistorique>* FIndexMetaMatiere;
  TIndexComparaison<TypeHistorique>* FIndexNiveau;
  // GenreProfesseurHistorique, NumeroProfesseur
  TIndexComparaison<TypeHistorique>* FIndexProfesseur;
};

class TXiHistorique : public TXiHistorique_Base {
  MK_CLASSE(TXiHistorique);

 public:
  TXiHistorique(TXiClasse* AClasses, TXiClasseHistorique* AClassesHistoriques, TXiEleve* AEleves,
                TXiEleveHistorique* AElevesHistoriques, TXiEtablissement* AEtablissements, TXiMatiere* AMatieres,
                TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs,
                TXiProfesseurHistorique* AProfesseursHistoriques);
};
