#pragma once
// Class-level operations over the subjects, sub-subjects and meta-subjects
// of the current base and over their relations with pupils and teachers:
// tolerant lookups by label (trimmed, case and accents ignored), exact tests
// against the built-in labels, display strings, the "Vie Scolaire" subject
// found or created, and the meta-subjects' order repaired after a load.
// Never instantiated; main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "foundation/TypeListe.h"
#include "platform/Ensemble.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "tables/forecast/Type_GenreAnnee.h"

struct TypeVersion;

// What keeps a subject from being deleted.
enum TypeReferencementMatiere : uint8_t {
  RefMatiereParDefaut,
  RefMatiereParService,
  RefMatiereParSousMatiere,
  RefMatiereParEleveAnneeEnCours,
  RefMatiereParEleveAnneePrecedente,
  RefMatiereParHistorique,
  RefMatiereParCours,
  RefMatiereParEvaluation,
  RefMatiereParEvaluationHistorique,
};
using TypeReferencementsMatiere = TEnsemble<TypeReferencementMatiere, RefMatiereParDefaut,
                                            RefMatiereParEvaluationHistorique>;

class TMatiere {
 public:
  TMatiere() = delete;

  // The first subject of the (label, code) index at or after the key, when
  // its label and code equal them trimmed, ignoring case and accents.
  static uint32_t GetArticleNumero(uint32_t A_IBase, const Chaine& ALibelle, const Chaine& ACode);
  static uint32_t GetArticleNumero(const Chaine& ALibelle, const Chaine& ACode);
  static bool Existe(const Chaine& ALibelle, const Chaine& ACode);
  // At most one subject: the first at or after (ALibelle, empty code) when
  // its label equals ALibelle in the same tolerant way.
  static TypeListeCardinal ListeArticles(const Chaine& ALibelle);
  static Chaine StrLibelle(uint32_t ANumero);
  // The kinds of reference, among AFiltre, that hold for the subject.
  static TypeReferencementsMatiere ArticleReference(uint32_t ANumero, const TypeReferencementsMatiere& AFiltre);
  // It exists and a service, sub-subject in use, pupil's option, history
  // record or course refers to it.
  static bool ArticleReference(uint32_t ANumero);
  // With AAvecCode and a code: code, " - ", label.
  static Chaine StrLibelleMatiere(uint32_t ANumeroMatiere, bool AAvecCode);
  static Chaine StrLibelleCourant();
  // The colour of the current subject's meta-subject; 0 without one.
  static int32_t CouleurMetaMatiereCourante();
  static bool ParcourirMatieres(const TypeFonctionParcours& AVisiteur);
  // Over every subject but the default one: the labels written in capitals
  // are at least as many as the others.
  static bool LibellesMajoritairementEnMajuscules();
  // The school-life subject: the first whose trimmed label is "vie scolaire"
  // in lower case; otherwise created (in capitals in a base of capital
  // labels) through the subjects' service; 0 when that failed.
  static uint32_t ChercherOuCreerMatiereVieScolaire();
};

class TSousMatiere {
 public:
  TSousMatiere() = delete;

  static uint32_t GetArticleNumero(uint32_t A_IBase, uint32_t ANumeroMatiereMere, const Chaine& ALibelle);
  static uint32_t GetArticleNumero(uint32_t ANumeroMatiereMere, const Chaine& ALibelle);
  // No sub-subject is a default article.
  static bool EstUnArticleParDefaut(uint32_t ANumero);
  // It exists and some service has it.
  static bool ArticleReference(uint32_t ANumero);
  static bool SuppressionArticleImpossible(uint32_t ANumero);
  static uint32_t NumeroMatiereMere(uint32_t ANumeroSousMatiere);
  static Chaine StrLibelle(uint32_t ANumeroSousMatiere);
};

class TMetaMatiere {
 public:
  TMetaMatiere() = delete;

  static uint32_t GetArticleNumero(uint32_t A_iBase, const Chaine& ALibelle);
  static uint32_t GetArticleNumero(const Chaine& ALibelle);
  static bool EstAffecteeAAuMoinsUneMatiere(uint32_t ANumeroMetaMatiere);
  // The label is "NIVEAU A2 EN LANGUE REGIONALE" trimmed, case and accents
  // ignored; an absent meta-subject raises the missing-article exception.
  static bool EstNiveauA2LangueRegionale(uint32_t ANumero);
  // The label is exactly (case counts) one of the languages and options
  // whose equivalent subjects are always shown.
  static bool EstImposePourAfficherSesMatieresDEquivalence(uint32_t ANumero);
  static TypeListeCardinal ListeHistoireDesArts();
  static Chaine StrLibelleCourant();
  static Chaine StrLibelleLongCourant(bool AAvecLibelleCourt);
  static Chaine StrLibelleLong(uint32_t ANumero, bool AAvecLibelleCourt);
  static bool ParcourirMetaMatieres(const TypeFonctionParcours& AVisiteur);
  // Set directly in the local table; True when the table took it.
  static bool AffecterOrdreCourant(uint32_t AOrdre);
  // Each meta-subject's order becomes its rank (from 1) in label order.
  static void AffecterOrdreSelonLibelle();
  // Two consecutive meta-subjects in (order, label) share an order, or the
  // first order is 0.
  static bool OrdresEnDouble();
  static void ConvertirMetaMatieresApresChargement(const TypeVersion& AVersion);
};

class TRelationMatiereEleve {
 public:
  TRelationMatiereEleve() = delete;

  // The relations of the subject for that year kind, in index order.
  static TDynArray<uint32_t> GetTableauArticlesDeGenreAnneeEtMatiere(TypeGenreAnnee AGenreAnnee,
                                                                     uint32_t ANumeroMatiere);
  // Deletes, through the service, every relation whose subject or pupil is
  // 0 or whose subject is the default one; their count.
  static uint32_t SupprimerRelationsInvalides();
  // After a base is read: SupprimerRelationsInvalides when the base is being
  // converted; nothing otherwise.
  static void ConvertirRelationsApresChargement();
};

class TRelationMetaMatiereEleve {
 public:
  TRelationMetaMatiereEleve() = delete;

  // The subjects through which the pupil follows the meta-subject, in index
  // order; with AUniquementSiLieeAUnServiceDeLEleve only those that one of
  // the pupil's services teaches during the year.
  static TDynArray<uint32_t> GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
      uint32_t ANumeroMetaMatiere, uint32_t ANumeroEleve, bool AUniquementSiLieeAUnServiceDeLEleve);
  // The meta-subject of the first relation of the pupil and subject; 0 when
  // none.
  static uint32_t NumeroMetaMatiereDansRelationEleveEtMatiere(uint32_t ANumeroEleve, uint32_t ANumeroMatiere);
  // The relation (meta-subject, pupil, subject); 0 when none.
  static uint32_t NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(uint32_t A_IBase, uint32_t ANumeroMetaMatiere,
                                                                    uint32_t ANumeroEleve, uint32_t ANumeroMatiere);
  static uint32_t NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(uint32_t ANumeroMetaMatiere,
                                                                    uint32_t ANumeroEleve, uint32_t ANumeroMatiere);
  // The labels of the subjects linked to one of the pupil's services,
  // joined with ", ".
  static Chaine StrListeDesMatieresDessRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
      uint32_t ANumeroMetaMatiere, uint32_t ANumeroEleve);
};

class TRelationProfMetaMatiere {
 public:
  TRelationProfMetaMatiere() = delete;

  // The last consecutive relation from the key (meta-subject, level,
  // teacher) with these values; 0 when none.
  static uint32_t GetNumeroRelation(uint32_t A_IBase, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau,
                                    uint32_t ANumeroProfesseur);
  static uint32_t GetNumeroRelation(uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau, uint32_t ANumeroProfesseur);
  // Makes current the relation of the current test (its service's teacher,
  // the meta-subject of its subject and its level); when there is none and
  // ACreerSiAbsente, creates it through the relations' service. Whether a
  // relation is current.
  static bool AccederRelationDuDevoirCourant(bool ACreerSiAbsente);
  // The relation of test ANumeroDevoir, created when missing; 0 when none
  // (the relations' cursor is put back).
  static uint32_t NumeroRelationDuDevoir(uint32_t ANumeroDevoir);
  // Subject ANumeroMatiere moved from one meta-subject to another: the
  // relations of its subject services' teachers and levels with both are
  // set to 0 (the new ones created when missing), then summed again over
  // the tests of the services each relation stands for; a relation that
  // stands for no service is deleted. Every change goes through the
  // relations' service.
  static void RecalculerRelationsDeMatiere(uint32_t ANumeroMatiere, uint32_t ANumeroMetaMatiereAncienne,
                                           uint32_t ANumeroMetaMatiereNouvelle);
};
