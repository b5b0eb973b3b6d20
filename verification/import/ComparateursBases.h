#pragma once
// Base comparators: one table comparator per table that two bases of the
// product have in common, with the fields each table leaves out of
// comparisons and the fields that describe its articles in messages. Each
// level of the hierarchy (common, school layer, product) adds its own
// declarations to those of the level above; the import's level creates the
// import's comparators, which share one one-to-one reference translator.
//
// A base comparator is made whole by the Creer of its class (the
// declarations and the comparators come from virtual steps that a
// constructor cannot reach). It owns its comparators, its two field
// dictionaries and (import) the translator; the comparators keep pointers
// to the two bases' tables, which must outlive it. Main thread only.
#include <memory>

#include "foundation/TypeEnsemble.h"
#include "platform/Classe.h"
#include "verification/import/ComparateurTableXi.h"
#include "verification/import/DictionnaireChampsTables.h"

class TBaseXi;
class TTranslateurReference;

class TComparateurBases {
 public:
  static std::unique_ptr<TComparateurBases> Creer(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest);
  // Frees the comparators, then both dictionaries.
  virtual ~TComparateurBases();
  TComparateurBases(const TComparateurBases&) = delete;
  TComparateurBases& operator=(const TComparateurBases&) = delete;

  void GetChampsNonCompares(TClass ATable, TypeEnsembleString& AChamps) const;
  void GetChampsAAfficher(TClass ATable, TypeEnsembleString& AChamps) const;
  // Stores or replaces.
  void AjouterComparateur(TClass ATable, std::unique_ptr<TComparateurTableXi> AComparateur);
  // Nil when none.
  TComparateurTableXi* GetComparateur(TClass ATable) const;
  int32_t NbComparateurs() const { return FAssociationClasseComparateur.Count(); }

 protected:
  TComparateurBases() = default;
  // The steps of the creation, in order: the fields left out, the fields
  // shown, the comparators.
  void Construire(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest);

  // Virtual operations, in slot order.
  virtual void DeclarerChampsAAfficher();
  virtual void DeclarerChampsNonCompares();
  // Pairs the tables by position (both bases build them in one order); a
  // position whose two tables are not of one class gets no comparator.
  virtual void CreerComparateursTables(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest);

  // The levels of the declarations.
  enum class TypeNiveauDeclarations : uint8_t { Commun, Trv, VLM };
  // The declarations of one level into both dictionaries' matching one.
  void DeclarerChampsAAfficherDuNiveau(TypeNiveauDeclarations ANiveau);
  void DeclarerChampsNonComparesDuNiveau(TypeNiveauDeclarations ANiveau);

  TAssociationClasseComparateur FAssociationClasseComparateur;
  TDictionnaireChampsTables FDictionnaireChampsNonCompares;
  TDictionnaireChampsTables FDictionnaireChampsAAfficher;
};

class TComparateurBasesTrv : public TComparateurBases {
 public:
  static std::unique_ptr<TComparateurBasesTrv> Creer(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest);

 protected:
  TComparateurBasesTrv() = default;
  void DeclarerChampsAAfficher() override;
  void DeclarerChampsNonCompares() override;
};

class TComparateurBasesVLM : public TComparateurBasesTrv {
 public:
  static std::unique_ptr<TComparateurBasesVLM> Creer(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest);

 protected:
  TComparateurBasesVLM() = default;
  void DeclarerChampsAAfficher() override;
  void DeclarerChampsNonCompares() override;
};

class TComparateurBasesImportTessarin : public TComparateurBasesVLM {
 public:
  // Over (grade-book base object, school base object).
  static std::unique_ptr<TComparateurBasesImportTessarin> Creer(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest);
  // The translator goes first.
  ~TComparateurBasesImportTessarin() override;

  // The import comparator of the table class; nil when the class has none
  // (a table the school base does not hold).
  TComparateurTableXiImportTessarin* GetComparateurImport(TClass ATable) const;
  // The same by the in-memory table's class name ("TXiService").
  TComparateurTableXiImportTessarin* GetComparateurImport(const Chaine& ANomClasse) const;
  TTranslateurReference* TranslateurReferences() const { return FTranslateurReferences.get(); }

 protected:
  TComparateurBasesImportTessarin();
  // An import comparator for each table of the source base whose class the
  // destination base holds too.
  void CreerComparateursTables(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest) override;

 private:
  std::unique_ptr<TTranslateurReference> FTranslateurReferences;
};
