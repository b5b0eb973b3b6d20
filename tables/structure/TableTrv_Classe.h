#pragma once
// The establishment's classes (divisions): name, level, calendar, marking
// genre, principal teachers, report template, publication dates of the
// orientation inputs, exam and competence publication flags, and the link
// to the administrative import's division. The predefined empty class,
// which the storage layer finds or creates after loading, may be neither
// modified nor deleted and is left out of the lists; its number is 0 until
// set and again when the table is cleared (it does not follow rollbacks).
// The blank teacher cannot be a principal teacher. Main thread only.
#include <array>
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/structure/Type_GenreNotation.h"

class TParametresAnnee;
class TParametresGrille;
class TParametresNotation;
class TXiCalendrier;
class TXiContraintesClasse;
class TXiDivisionGEP;
class TXiEtablissementBase;
class TXiExamenScolaire;
class TXiFiliere;
class TXiMaquetteReleve;
class TXiNiveau;
class TXiProfesseur;
enum class TypeOrigineCreationNiveau : uint8_t;

enum TypeOrigineCreationClasse : uint8_t { OCCL_Utilisateur, OCCL_Vide };
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationClasse, u"OCCL_Utilisateur", u"OCCL_Vide");
static_assert(sizeof(TypeOrigineCreationClasse) == 1);

// The input windows of the families' orientation wishes, the advice and the
// decision.
enum TypeDateSaisieOrientation : uint8_t {
  DSO_Debut1iereDemandeFamille,
  DSO_Fin1iereDemandeFamille,
  DSO_Debut2iemeDemandeFamille,
  DSO_Fin2iemeDemandeFamille,
  DSO_Avis,
  DSO_Decision,
};
MK_TYPEINFO_ENUMERATION(TypeDateSaisieOrientation, u"DSO_Debut1iereDemandeFamille", u"DSO_Fin1iereDemandeFamille",
                        u"DSO_Debut2iemeDemandeFamille", u"DSO_Fin2iemeDemandeFamille", u"DSO_Avis", u"DSO_Decision");
using TypeDatesSaisieOrientations = std::array<TDateTime, 6>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeDatesSaisieOrientations, &TypeInfo_TDateTime, &TypeInfo_TypeDateSaisieOrientation);
static_assert(sizeof(TypeDatesSaisieOrientations) == 48);

// Which orientation inputs are published.
enum TypePublierSaisieOrientation : uint8_t { PSO_DemandeFamille, PSO_Avis, PSO_Decision };
MK_TYPEINFO_ENUMERATION(TypePublierSaisieOrientation, u"PSO_DemandeFamille", u"PSO_Avis", u"PSO_Decision");
using TypePublierSaisieOrientations = std::array<Boolean, 3>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypePublierSaisieOrientations, &TypeInfo_Boolean, &TypeInfo_TypePublierSaisieOrientation);
static_assert(sizeof(TypePublierSaisieOrientations) == 3);

// The colour of a class that has none of its own (BGR 0x99FFFF).
constexpr int32_t cCouleurClasseParDefaut = 0x99FFFF;

struct TypeClasse {
  uint32_t Ident;
  TypeOrigineCreationClasse OrigineCreation;
  Chaine Nom;
  uint32_t NumeroCalendrier;  // 0 for none
  TypeGenreNotation GenreNotation;
  uint32_t NumeroNiveau;          // 0 for none
  uint32_t NumeroProfPrincipal;   // 0 for none
  uint32_t NumeroProfPrincipal2;  // 0 for none
  Boolean BulletinPersonnalise;
  Boolean RelevePersonnalise;
  uint32_t NumeroExamenScolaire;  // 0 for none
  uint32_t NumeroFiliere;         // 0 for none
  Chaine Infos;
  uint32_t Effectif;
  uint32_t NumeroDivisionGEP;  // 0 for none
  Chaine NomDivisionGEP;
  uint32_t NumeroEtablissementBase;
  uint32_t NumeroContraintes;
  int32_t Couleur;
  TypeDatesSaisieOrientations DatesSaisieOrientations;
  TypePublierSaisieOrientations PublierSaisieOrientations;
  Boolean PublierBrevet;
  TDateTime DatePublierBrevet;
  Boolean PublierCompetence;
  TDateTime DatePublierCompetence;
  uint32_t NumeroMaquetteReleve;
  Chaine SuffixePourGroupe;
  Boolean EstExtrait;
  Boolean EstExtraitPostBac;
  Boolean Visible;
};
MK_TYPEINFO_RECORD(TypeClasse, MK_CHAMP(TypeClasse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasse, OrigineCreation, &TypeInfo_TypeOrigineCreationClasse),
                   MK_CHAMP(TypeClasse, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeClasse, NumeroCalendrier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasse, GenreNotation, &TypeInfo_TypeGenreNotation),
                   MK_CHAMP(TypeClasse, NumeroNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasse, NumeroProfPrincipal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasse, NumeroProfPrincipal2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasse, BulletinPersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeClasse, RelevePersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeClasse, NumeroExamenScolaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasse, NumeroFiliere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasse, Infos, &TypeInfo_String),
                   MK_CHAMP(TypeClasse, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasse, NumeroDivisionGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasse, NomDivisionGEP, &TypeInfo_String),
                   MK_CHAMP(TypeClasse, NumeroEtablissementBase, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasse, NumeroContraintes, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasse, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeClasse, DatesSaisieOrientations, &TypeInfo_TypeDatesSaisieOrientations),
                   MK_CHAMP(TypeClasse, PublierSaisieOrientations, &TypeInfo_TypePublierSaisieOrientations),
                   MK_CHAMP(TypeClasse, PublierBrevet, &TypeInfo_Boolean),
                   MK_CHAMP(TypeClasse, DatePublierBrevet, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeClasse, PublierCompetence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeClasse, DatePublierCompetence, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeClasse, NumeroMaquetteReleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClasse, SuffixePourGroupe, &TypeInfo_String),
                   MK_CHAMP(TypeClasse, EstExtrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeClasse, EstExtraitPostBac, &TypeInfo_Boolean),
                   MK_CHAMP(TypeClasse, Visible, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeClasse);

class TXiClasse_Base : public TXiClientServeur<TypeClasse> {
  MK_CLASSE(TXiClasse_Base);

 public:
  // A table or block left null must not be needed: the operations that
  // read one (defaults of a new row, forbidden values, finders) assert it.
  TXiClasse_Base(TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                 TParametresNotation* AParametresNotation, TXiCalendrier* ACalendriers,
                 TXiContraintesClasse* AContraintes, TXiDivisionGEP* ADivisionsGEP,
                 TXiEtablissementBase* AEtablissementsBase, TXiExamenScolaire* AExamens, TXiFiliere* AFilieres,
                 TXiMaquetteReleve* AMaquettes, TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs);

  void DeclarerReferences() override;
  // The blank teacher, as the teachers table holds it when this runs, as
  // neither principal teacher.
  void DeclarerValeursInterdites() override;
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeClasse& AArticle) = 0;

  // The class with exactly that name, 0 when none.
  uint32_t NumeroClasseDeNom(const Chaine& ANom);
  // The classes whose field holds the number, in index order.
  TypeListeCardinal GetClassesDeCalendrier(uint32_t ANumero);
  TypeListeCardinal GetClassesDeDivisionGEP(uint32_t ANumero);
  TypeListeCardinal GetClassesDExamenScolaire(uint32_t ANumero);
  TypeListeCardinal GetClassesDeFiliere(uint32_t ANumero);
  TypeListeCardinal GetClassesDeMaquetteReleve(uint32_t ANumero);
  TypeListeCardinal GetClassesDeNiveau(uint32_t ANumero);
  TypeListeCardinal GetClassesDeProfPrincipal(uint32_t ANumero);
  TypeListeCardinal GetClassesDeProfPrincipal2(uint32_t ANumero);

  TParametresAnnee* FParametresAnnee;
  TParametresGrille* FParametresGrille;
  TParametresNotation* FParametresNotation;
  TXiCalendrier* FCalendriers;
  TXiContraintesClasse* FContraintes;
  TXiDivisionGEP* FDivisionsGEP;
  TXiEtablissementBase* FEtablissementsBase;
  TXiExamenScolaire* FExamens;
  TXiFiliere* FFilieres;
  TXiMaquetteReleve* FMaquettes;
  TXiNiveau* FNiveaux;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeClasse>* FIndexNom;                   // unique
  TIndexComparaison<TypeClasse>* FIndexVisibleEstExtraitNom;  // ("!Visible", "!EstExtrait", "Nom")
  TIndexComparaison<TypeClasse>* FIndexProfPrincipal;
  TIndexComparaison<TypeClasse>* FIndexProfPrincipal2;
  TIndexComparaison<TypeClasse>* FIndexDivisionGEP;
  TIndexComparaison<TypeClasse>* FIndexOrigineCreation;  // conditional: the empty class only
  TIndexComparaison<TypeClasse>* FIndexCalendrier;
  TIndexComparaison<TypeClasse>* FIndexContraintes;
  TIndexComparaison<TypeClasse>* FIndexEtablissementBase;
  TIndexComparaison<TypeClasse>* FIndexExamenScolaire;
  TIndexComparaison<TypeClasse>* FIndexFiliere;
  TIndexComparaison<TypeClasse>* FIndexMaquetteReleve;
  TIndexComparaison<TypeClasse>* FIndexNiveau;
};

class TXiClasse : public TXiClasse_Base {
  MK_CLASSE(TXiClasse);

 public:
  TXiClasse(TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
            TParametresNotation* AParametresNotation, TXiCalendrier* ACalendriers, TXiContraintesClasse* AContraintes,
            TXiDivisionGEP* ADivisionsGEP, TXiEtablissementBase* AEtablissementsBase, TXiExamenScolaire* AExamens,
            TXiFiliere* AFilieres, TXiMaquetteReleve* AMaquettes, TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs);

  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  void Vider() override;
  // Zeroes, then: created by a user, visible, the marking parameters'
  // current genre, the predefined "Standard" template, the principal base
  // establishment, exam and competence results published, the default
  // colour.
  void InitialiserArticle(TypeClasse& AArticle) override;
  using TXiClasse_Base::InitialiserArticle;
  // modeUnique for the empty class's origin, modeNonIndexe otherwise.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeClasse& AArticle) override;

  // Exact without ASansAccents; with it, the first entry of the name index
  // from the name turned into US-ASCII, accepted when its name equals ANom
  // ignoring case and diacritics (untrimmed); else 0.
  uint32_t ChercherParNom(const Chaine& ANom, bool ASansAccents);

  // The field; 0 when the number designates no class.
  TypeGenreNotation GetGenreNotation(uint32_t ANumero);
  uint32_t GetNumeroNiveau(uint32_t ANumero);
  uint32_t GetNumeroProfPrincipal(uint32_t ANumero);
  uint32_t GetNumeroProfPrincipal2(uint32_t ANumero);
  uint32_t GetNumeroEtablissementBase(uint32_t ANumero);
  // The establishment of the class's base establishment, 0 when either is
  // missing.
  uint32_t GetNumeroEtablissement(uint32_t ANumero);

  // The class exists and its level is the predefined level of that origin
  // (False when the base has no such level).
  bool EstClasseDeNiveauDOrigine(uint32_t ANumero, TypeOrigineCreationNiveau AOrigineNiveau);
  bool EstClasseDeTroisieme(uint32_t ANumero);
  // The class exists and its level is one of the predefined middle-school
  // levels (6e to 3e).
  bool EstClasseDeCollege(uint32_t ANumero);
  // False unless both numbers designate existing articles; AGenre 0: either
  // principal teacher, 1: the first, 2: the second, others: False.
  bool EstProfesseurPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur, int32_t AGenre);

  // The first day of the class's last marking period: the day after the
  // second official trimester (by term) or the first official half-year (by
  // half-year), the year's first date (yearly marking), else 0.
  TDateTime GetDateDebutDernierePeriode(const TypeClasse& AClasse);
  // How many classes, the empty class excepted, have that genre.
  int32_t NbClassesDeGenreNotation(TypeGenreNotation AGenre);
  // The level every class of the list shares; 0 for an empty list or as
  // soon as two differ (a missing class counts as level 0).
  uint32_t GetNumeroNiveauCommun(const TypeListeCardinal& AClasses);
  // The visible classes, extracted classes first, then by name; the empty
  // class left out.
  TypeListeCardinal GetClassesVisibles();
  // The class's colour, the default colour when the number designates no
  // class.
  int32_t GetCouleur(uint32_t ANumero);
  // The colour every class of the list shares; the default colour for an
  // empty list or as soon as two differ.
  int32_t GetCouleurCommune(const TypeListeCardinal& AClasses);
  // Every class in name order, the empty class left out.
  TypeListeCardinal GetClassesParNom();
  // The classes of the level in name order, the empty class left out.
  TypeListeCardinal GetClassesDeNiveauParNom(uint32_t ANumeroNiveau);

  // The predefined empty class, 0 until the initial-articles manager sets it.
  uint32_t GetNumeroClasseVide() const { return FNumeroClasseVide; }
  void SetNumeroClasseVide(uint32_t ANumero) { FNumeroClasseVide = ANumero; }

 private:
  uint32_t FNumeroClasseVide = 0;
};
