#pragma once
// The internships of the current base: their types, sessions and subjects,
// the tests on an internship, and its display strings (pupil, company,
// periods, state). Never instantiated; main thread only.
//
// Absent rows: lookups answer 0, False or empty texts, except where said
// that the row is read without existence test (the table's
// missing-article exception).
#include <cstdint>

#include "foundation/ListeIntervalDatetime.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "queries/RequetesVisu_Individu.h"

struct TypeStage;
struct TypeSujetDeStage;

class TTypeDeStage {
 public:
  TTypeDeStage() = delete;
  static int32_t NombreTotalArticles();
  // A session or an offer has this type.
  static bool ArticleReference(uint32_t ANumero);
  static bool SuppressionArticleImpossible(uint32_t ANumero);
  static TypeListeCardinal GetListeArticleSelonLibelle();
  static Chaine StrLibelle(uint32_t ANumero);
};

class TSessionDeStage {
 public:
  TSessionDeStage() = delete;
  static int32_t NombreTotalArticles();
  static TCardinalDynArray GetTableauArticlesSelonLibelleASC();
  static bool TypeDeStageNumeroUtilise(uint32_t ANumeroTypeDeStage);
  // Read without existence test.
  static Chaine StrLibelle(uint32_t ANumero);
  static Chaine StrTypeDeStage(uint32_t ANumero);
  // The session's ranges starting in the school year, or before it,
  // joined by "; ".
  static Chaine StrPeriode(uint32_t ANumero, bool AAvecAnnee);
  static Chaine StrPeriodeAnneesPrecedents(uint32_t ANumero, bool AAvecAnnee);
  // "du 02/03 au 13/03".
  static Chaine StrIntervalle(const TypeIntervalDatetime& AIntervalle, bool AAvecAnnee);
};

class TSujetDeStage {
 public:
  TSujetDeStage() = delete;
  static int32_t NombreTotalArticles();
  static TypeListeCardinal GetListeArticleSelonLibelle();
  static Chaine StrLibelle(uint32_t ANumero);
  // No subject is built in.
  static bool EstUnArticleParDefaut(const TypeSujetDeStage&) { return false; }
  static bool EstUnArticleParDefaut(uint32_t) { return false; }
  // An offer or an internship has this subject.
  static bool ArticleReference(uint32_t ANumero);
  static bool SuppressionArticleImpossible(uint32_t ANumero);
};

class TStage {
 public:
  TStage() = delete;
  // No internship is built in, none is referenced by another row.
  static bool EstUnArticleParDefaut(const TypeStage&) { return false; }
  static bool EstUnArticleParDefaut(uint32_t) { return false; }
  static uint32_t GetNumeroEntrepriseParDefaut() { return 0; }
  static bool ArticleReference(uint32_t) { return false; }
  static bool SuppressionArticleImpossible(uint32_t) { return false; }
  static bool ExisteUneOffreDeStageAvecSessionDeStage(uint32_t ANumeroSessionDeStage);
  // 0 for an absent internship.
  static uint32_t GetNumeroTypeDeStageDArticle(uint32_t ANumero);
  static uint32_t GetNumeroTypeDeStageDArticle(const TypeStage& AArticle);
  static bool LEleveAAuMoinsUnStageNonInterrompu(uint32_t ANumeroEleve);
};

class TChaineStage : public TStage {
 public:
  // Read without existence test.
  static Chaine StrEleve(uint32_t ANumero, TypeModeNomEtPrenom AModeNomEtPrenom);
  static Chaine StrEleve(const TypeStage& AArticle, TypeModeNomEtPrenom AModeNomEtPrenom);
  static Chaine StrDateNaissanceEleve(uint32_t ANumero);
  static Chaine StrEMailEleve(uint32_t ANumero);
  // Four address lines, CR LF, postcode and town.
  static Chaine StrAdresseEleve(uint32_t ANumero);
  // Grouped with spaces; empty for an absent pupil.
  static Chaine StrPortableEleve(uint32_t ANumero);
  // The stream of the pupil's class over the school year.
  static Chaine StrFiliereEleve(uint32_t ANumero);
  // The long label of the pupil's formation.
  static Chaine StrFormationEleve(uint32_t ANumero);
  // The principal teachers of the pupil's class at the year's last date, or
  // at its first when the class has none then.
  static Chaine StrProfPrincipalEleve(uint32_t ANumero);
  // The pupil's class over the school year; empty for an absent internship.
  static Chaine StrClasseEleve(uint32_t ANumero);
  static Chaine StrSessionDeStage(uint32_t ANumero);
  static Chaine StrSessionDeStage(const TypeStage& AArticle);
  static Chaine StrTypeDeStage(uint32_t ANumero);
  static Chaine StrTypeDeStage(const TypeStage& AArticle);
  static Chaine StrSujetDeStage(uint32_t ANumero);
  static Chaine StrSujetDeStage(const TypeStage& AArticle);
  static Chaine StrSujetDetaille(uint32_t ANumero, bool ASupprimerRC);
  static Chaine StrSujetDetaille(const TypeStage& AArticle, bool ASupprimerRC);
  // "prévu", "En cours", "Interrompu", "Terminé".
  static Chaine StrEtat(uint32_t ANumero);
  static Chaine StrEtat(const TypeStage& AArticle);
  static Chaine StrEntreprise(uint32_t ANumero);
  static Chaine StrEntreprise(const TypeStage& AArticle);
  static Chaine StrActiviteEntreprise(uint32_t ANumero);
  // The company's contact row; phones grouped with spaces.
  static Chaine StrAdresse1(uint32_t ANumero);
  static Chaine StrAdresse1(const TypeStage& AArticle);
  static Chaine StrAdresse2(uint32_t ANumero);
  static Chaine StrAdresse2(const TypeStage& AArticle);
  static Chaine StrAdresse3(uint32_t ANumero);
  static Chaine StrAdresse3(const TypeStage& AArticle);
  static Chaine StrAdresse4(uint32_t ANumero);
  static Chaine StrAdresse4(const TypeStage& AArticle);
  static Chaine StrCodePostal(uint32_t ANumero);
  static Chaine StrCodePostal(const TypeStage& AArticle);
  static Chaine StrVille(uint32_t ANumero);
  static Chaine StrVille(const TypeStage& AArticle);
  static Chaine StrPays(uint32_t ANumero);
  static Chaine StrPays(const TypeStage& AArticle);
  static Chaine StrFixe(uint32_t ANumero);
  static Chaine StrFixe(const TypeStage& AArticle);
  static Chaine StrFax(uint32_t ANumero);
  static Chaine StrFax(const TypeStage& AArticle);
  // The internship's ranges ("du .. au ..") joined by "; ": all of them, those
  // starting in the school year, those starting before it; with
  // AAfficherInterruption an interrupted internship ends with
  // " (Interrompu le <date>)". Read without existence test.
  static Chaine StrPeriode(uint32_t ANumero, bool AAvecAnnee, bool AAfficherInterruption);
  static Chaine StrPeriodeAnneeCourante(uint32_t ANumero, bool AAvecAnnee, bool AAfficherInterruption);
  static Chaine StrPeriodeAnneePrecedente(uint32_t ANumero, bool AAvecAnnee, bool AAfficherInterruption);
  // Empty when the date is not positive.
  static Chaine StrDateInterruption(uint32_t ANumero, bool AAvecAnnee);
  static Chaine StrDateInterruption(uint32_t ANumero, const Chaine& AFormat);
};
