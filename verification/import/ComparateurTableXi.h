#pragma once
// Table comparators: a table of a source base paired with the table of the
// same class in a destination base of the same product, whose articles have
// other numbers. For a source article the comparator builds a copy whose
// references are translated into destination numbers (a reference to another
// table through that table's comparator), finds the destination articles
// whose key equals the copy's, records the correspondence in the shared
// reference translator and can compare the contents field by field. A
// table's references to itself cannot be translated while the table is being
// matched: they count as 0 in a first pass, and the articles matched
// meanwhile are matched again once the pass is over.
//
// TComparateurTableXiImportTessarin is the grade-book import's: a reference
// that has no correspondence yet is first looked up in its own table.
//
// The comparators, the dictionary that holds them (TAssociationClasseComparateur)
// and the translator belong to a base comparator (ComparateursBases.h); a
// comparator keeps pointers to its two tables, which outlive it. The indexes
// that a lookup or a comparison builds over the destination table live for
// that call only. Main thread only.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/I_Resultat.h"
#include "foundation/InfosChamps.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/Classe.h"
#include "platform/Exceptions.h"

class TArticlesSupprimes;
class TComparateurTableXi;
class TIndexComparaison_;
class TIndexComparaisonChamps;
class TTranslateurReference;
class TXiClientServeur_;

// A reference that cannot be translated into a destination number.
MK_EXCEPTION(ExceptionTranslationNumero, Exception);

// Table class to comparator; owns the comparators.
class TAssociationClasseComparateur {
 public:
  TAssociationClasseComparateur();
  ~TAssociationClasseComparateur();
  TAssociationClasseComparateur(const TAssociationClasseComparateur&) = delete;
  TAssociationClasseComparateur& operator=(const TAssociationClasseComparateur&) = delete;

  // Stores or replaces (the replaced comparator is freed).
  void Associer(TClass ATable, std::unique_ptr<TComparateurTableXi> AComparateur);
  // Nil when the class has none.
  TComparateurTableXi* Valeur(TClass ATable) const;
  // The same by the table's class name ("TXiEleve").
  TComparateurTableXi* ValeurParNom(ChaineVue ANomClasse) const;
  int32_t Count() const { return static_cast<int32_t>(FComparateurs.size()); }
  void Vider();

 private:
  std::unordered_map<TClass, std::unique_ptr<TComparateurTableXi>> FComparateurs;
  // The importers name their tables by class name.
  std::unordered_map<Chaine, TClass> FClassesParNom;
};

class TComparateurTableXi {
 public:
  TComparateurTableXi(TXiClientServeur_* AXiSrc, TXiClientServeur_* AXiDest);
  virtual ~TComparateurTableXi();
  TComparateurTableXi(const TComparateurTableXi&) = delete;
  TComparateurTableXi& operator=(const TComparateurTableXi&) = delete;

  // The destination value of a reference of a source record: ATable is the
  // referenced table's class, ANumeroSrc the source article number referred
  // to (an ident already turned into its number), AParIdent whether the field
  // holds idents (the answer is then an ident of the destination base). A
  // reference to the table being matched answers 0 and marks the
  // self-reference; a reference without correspondence raises
  // ExceptionTranslationNumero.
  virtual uint32_t TraduireReference(TClass ATable, uint32_t ANumeroSrc, bool AParIdent);

  // Shared objects, not owned.
  void SetAssociationClasseComparateur(TAssociationClasseComparateur* AAssociation);
  void SetTranslateurReferences(TTranslateurReference* ATranslateur);

  // The compared fields (the destination record's fields minus the named
  // ones, the self-references, the fields without comparer and the fields
  // inside a compared field) and the two indexes of the lookups.
  void PreparerComparaison(const TypeEnsembleString& AChampsNonCompares);
  // Records the correspondence (first one wins; a taken destination is
  // refused by a one-to-one translator); True when accepted.
  bool EnregistrerCorrespondance(TClass ATable, uint32_t ANumeroSrc, uint32_t ANumeroDest);
  // ARecord (a live record of the tables' type) receives the source article
  // with its references translated; AIdentSource its ident. Failures go to
  // AErreur; AChampsNonTraduits (when given) receives the fields left
  // untranslated (see TraduireReferencesArticle).
  void PreparerArticleSource(uint32_t ANumeroSrc, IPtr<IErreur>& AErreur, bool AVerifier, uint32_t& AIdentSource,
                             void* ARecord, TTableauInfosChamps* AChampsNonTraduits = nullptr);
  // Translates every reference of ARecord, a record of ATable (checked first
  // against ATable when AVerifier). Failures become AErreur (the first
  // reference without correspondence gives its text). A reference without
  // correspondence keeps its source value and the others are still
  // translated; AChampsNonTraduits (when given) receives the fields so left,
  // every reference field when the translation stopped on another failure.
  void TraduireReferencesArticle(void* ARecord, TXiClientServeur_* ATable, IPtr<IErreur>& AErreur, bool AVerifier,
                                 TTableauInfosChamps* AChampsNonTraduits = nullptr);
  // The one destination article whose key equals the translated source
  // article's, recorded; 0 and an error when there is none or several. A
  // reference that found no correspondence does not stop the lookup unless
  // its field is part of the key: the key then holds a source number.
  void ApparierArticleUnique(uint32_t ANumeroSrc, IPtr<IErreur>& AErreur, uint32_t& ANumeroDest);

  // The full comparison of the two tables: every difference is reported
  // under the table's title in AErreur (nil when none). With more than one
  // name in AChampsAAfficher only those fields describe an article in the
  // messages, otherwise every field does.
  void LancerComparaison(const TypeEnsembleString& AChampsNonCompares, IPtr<IErreur>& AErreur,
                         const TypeEnsembleString& AChampsAAfficher);
  // Steps of LancerComparaison; their faults go under the table's title.
  void ComparerNombresArticles(IPtr<IErreur>& AErreur);
  // False when the article stopped on an error.
  bool ApparierArticle(uint32_t ANumeroSrc, IPtr<IErreur>& AErreur);
  void ComparerContenus(const void* ARecord, uint32_t AIdentSource, uint32_t ANumeroDest, IPtr<IErreur>& AErreur);
  void RevoirArticleAutoReference(uint32_t ANumeroSrc, IPtr<IErreur>& AErreur);

  // The description of an article of the destination side (a translated
  // record) for messages: each field to show as "<name> : <value>", joined
  // by ASeparateur; a reference to another table whose comparator shows a
  // short list is followed by that article's description between brackets.
  // Empty when no field is to be shown.
  Chaine LibelleArticle(const void* ARecord, const Chaine& ASeparateur);

  TXiClientServeur_* XiSrc() const { return FXiSrc; }
  TXiClientServeur_* XiDest() const { return FXiDest; }
  bool MoinsDeChampsAAfficher() const { return FMoinsDeChampsAAfficher; }
  const TTableauInfosChamps& ChampsAAfficher() const { return FChampsAAfficher; }
  // The compared fields of the last preparation.
  const TTableauInfosChamps& ChampsCompares() const { return FChampsCompares; }

 protected:
  // Side of the base a record belongs to, for its description.
  enum class TypeCote : uint8_t { Source, Destination };

  // The table of the destination base that a source table's class pairs
  // with: this comparator's own for its class, the referenced table's
  // comparator's otherwise; nil when none.
  TXiClientServeur_* TableDestinationDe(TClass ATable) const;
  // The destination number (or its ident) of a correspondence found.
  uint32_t ValeurDestination(TClass ATable, uint32_t ANumeroSrc, uint32_t ANumeroDest, bool AParIdent) const;
  // The destination articles whose key equals the record's, in index order.
  void Candidats(const void* ARecord, TDynArray<uint32_t>& ANumeros);
  Chaine LibelleArticleCote(const void* ARecord, const Chaine& ASeparateur, TypeCote ACote);
  void LibererIndex();
  // The fields to show, from the source table's descriptions.
  void PreparerChampsAAfficher(const TypeEnsembleString& AChampsAAfficher);
  // Adds AErreur under the table's title (created with the first one).
  void AjouterSousTitre(const IPtr<IErreur>& AErreur, IPtr<IErreur>& AErreurTable);

  // The lookups' state: a lookup made while another one of this comparator
  // is under way (a reference of the table to itself, a cycle of references
  // between tables) works on a state of its own and gives the outer one
  // back.
  struct TEtatRecherche {
    std::unique_ptr<TIndexComparaisonChamps> IndexComparaisonChamps;
    TIndexComparaison_* IndexTrouverArticle = nullptr;
    TTableauInfosChamps ChampsCompares;
    TClass TableVerifAutoRef = nullptr;
    bool AvecAutoReferencement = false;
    TypeListeCardinal NumerosArticlesTrouves;
  };
  void EchangerEtat(TEtatRecherche& AEtat);

  TAssociationClasseComparateur* FAssociationClasseComparateur = nullptr;
  bool FAvecAutoReferencement = false;
  TTableauInfosChamps FChampsAAfficher;
  std::unique_ptr<TIndexComparaisonChamps> FIndexComparaisonChamps;
  TIndexComparaison_* FIndexTrouverArticle = nullptr;
  bool FMoinsDeChampsAAfficher = false;
  TypeListeCardinal FNumerosArticlesTrouves;
  TClass FTableVerifAutoRef = nullptr;
  TTranslateurReference* FTranslateurReferences = nullptr;
  TXiClientServeur_* FXiSrc;
  TXiClientServeur_* FXiDest;
  TTableauInfosChamps FChampsCompares;
  // Depth of the descriptions under way (a reference cycle between tables
  // that show short lists ends here).
  int32_t FProfondeurLibelle = 0;
};

class TComparateurTableXiImportTessarin : public TComparateurTableXi {
 public:
  // Keeps a copy of AChampsNonCompares; the dictionary and the translator
  // are shared, not owned.
  TComparateurTableXiImportTessarin(TXiClientServeur_* AXiSrc, const TypeEnsembleString& AChampsNonCompares,
                                    TAssociationClasseComparateur* AAssociationClasseComparateur,
                                    TTranslateurReference* ATranslateurReferences, TXiClientServeur_* AXiDest);

  // A reference without correspondence is first looked up through the
  // referenced table's comparator.
  uint32_t TraduireReference(TClass ATable, uint32_t ANumeroSrc, bool AParIdent) override;

  // The school article that corresponds to a grade-book article: 0 and an
  // error when none (or several) does. Built anew from the destination
  // table as it is now at every call; the indexes are freed at the end.
  void RechercheDepuisNumero(uint32_t ANumeroArticleXiSrc, uint32_t& ANumeroArticleXiDest, IPtr<IErreur>& AErreur);
  // The same for a grade-book article that the teacher deleted, from its
  // kept copy ARecordConserve (of the source table's type, ident AIdent)
  // in the grade book's deleted-article lists AListes (nil: none): its
  // references are translated as a live article's; one that names another
  // kept row (deleted with it) is that row's school counterpart, found the
  // same way from its own kept copy. Nothing is recorded: the article has
  // no number left in the grade book.
  void RechercheDepuisArticleConserve(const void* ARecordConserve, uint32_t AIdent, const TArticlesSupprimes* AListes,
                                      uint32_t& ANumeroArticleXiDest, IPtr<IErreur>& AErreur);

  const TypeEnsembleString& ChampsNonCompares() const { return FChampsNonCompares; }

 private:
  TypeEnsembleString FChampsNonCompares;
  // The source numbers being looked up, outermost first.
  TypeListeCardinal FRecherchesEnCours;
  // The idents of the kept copies being looked up, outermost first.
  TypeListeCardinal FConservesEnCours;
};
