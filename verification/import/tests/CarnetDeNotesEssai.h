#pragma once
// The bases of the import's tests: a school base and a teacher's grade book,
// both read anew from the generated small school with the product's local
// services. The grade book starts as a copy of the school; in some of its
// tables the articles are renumbered (each article keeps its ident and its
// record, and every reference to it follows it), as the numbers of a real
// grade book never match the school's, so that a translation cannot pass
// for the identity. The helpers below change a grade-book table as the
// teacher's product would have, below the school's services and checks.
// The school base (base number 0) is the current base of the program while
// the object lives, and the grade book is open under base number 1, for the
// list of open bases and the domain layer alike. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "datacore/XiClientServeurType.h"
#include "foundation/I_Resultat.h"
#include "platform/Texte.h"

class TBaseXi;
class TBaseXiVlm;
class TNetXi;
class THookXi;
class TImportTessarinTable;
class TTranslateurCle;
class TXi;

namespace CarnetDeNotesEssai {

class TCarnetDeNotesEssai {
 public:
  // The tables of the reference importers renumbered in the grade book.
  TCarnetDeNotesEssai();
  // The tables of these in-memory classes ("TXiNiveau") renumbered.
  explicit TCarnetDeNotesEssai(const std::vector<Chaine>& AClassesRenumerotees);
  ~TCarnetDeNotesEssai();
  TCarnetDeNotesEssai(const TCarnetDeNotesEssai&) = delete;
  TCarnetDeNotesEssai& operator=(const TCarnetDeNotesEssai&) = delete;

  TBaseXiVlm& Ecole() const;
  TBaseXiVlm& Carnet() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

// The domain layer's bases set again, for the object's life, as the fixture
// sets them (the school, number 0, current; the grade book, 1, reachable),
// for tests that change them meanwhile; the previous ones given back at
// the end.
class TEcoleCourante {
 public:
  explicit TEcoleCourante(const TCarnetDeNotesEssai& ABases);
  ~TEcoleCourante();
  TEcoleCourante(const TEcoleCourante&) = delete;
  TEcoleCourante& operator=(const TEcoleCourante&) = delete;

 private:
  std::vector<TBaseXiVlm*> FAnciennes;
  int32_t FAncienNumero;
};

// The in-memory table of that class name; raises when the base has none.
TXiClientServeur_* Table(TBaseXi& ABase, const Chaine& ANomClasse);
// Its stored table.
TNetXi* NetXi(TBaseXi& ABase, const Chaine& ANomClasse);
// The article of the table holding that ident, 0 when none.
uint32_t NumeroDeMemeIdent(TXiClientServeur_& ADans, TXiClientServeur_& ADe, uint32_t ANumero);

// Gives the table's articles other numbers: they are taken out, then put
// back in another order, keeping their idents and records, and every
// reference of the base's tables to them (by number, by genre included) is
// rewritten to the new numbers. A table of fewer than two articles keeps
// its numbers. Nothing is checked nor recorded as a change of the base.
void Renumeroter(TBaseXi& ABase, TXiClientServeur_& ATable);

// A new article of the record (a new ident is written into it); its number.
uint32_t Ajouter(TXiClientServeur_& ATable, void* ARecord);
// The record of article ANumero replaced by ARecord (its ident kept).
void Remplacer(TXiClientServeur_& ATable, uint32_t ANumero, void* ARecord);
// Article ANumero taken out; raises when an article refers to it.
void Retirer(TXiClientServeur_& ATable, uint32_t ANumero);

// Typed forms: the record of an existing article changed by AChangement, a
// new article made from the table's defaults then AChangement.
template <class T>
void Changer(TXiClientServeur<T>& ATable, uint32_t ANumero, const std::function<void(T&)>& AChangement) {
  T record;
  ATable.LireArticle(ANumero, record);
  AChangement(record);
  Remplacer(ATable, ANumero, &record);
}
template <class T>
uint32_t AjouterDepuisDefauts(TXiClientServeur<T>& ATable, const std::function<void(T&)>& AChangement) {
  T record;
  ATable.InitialiserArticle(record);
  AChangement(record);
  return Ajouter(ATable, &record);
}

// Makes the grade book's teacher ANumeroProfesseur (a number of the grade
// book) its owner: its property parameters hold his ident.
void DefinirProprietaire(TBaseXi& ACarnet, uint32_t ANumeroProfesseur);
// Records in ATranslateur, for each article of the grade-book table of that
// class, the school article of the same ident: what the importers of the
// pupils, teachers and services would have recorded.
void EnregistrerCorrespondancesParIdent(TCarnetDeNotesEssai& ABases, TTranslateurCle& ATranslateur,
                                        const Chaine& AClasse);

// The grade-book article ANumeroCarnet of the table of that class handed to
// AImportateur as the import hands it: the grade book's stored table, the
// article's record (nil when the article is no longer live).
IPtr<IResultat> ImporterArticle(TImportTessarinTable& AImportateur, TBaseXi& ACarnet, const Chaine& AClasse,
                                uint32_t ANumeroCarnet, TTranslateurCle& ATranslateur);
// A deleted grade-book article of the table of that class, of kept record
// ARecord, handed to AImportateur.
IPtr<IResultat> SupprimerArticle(TImportTessarinTable& AImportateur, TBaseXi& ACarnet, const Chaine& AClasse,
                                 const void* ARecord);
// The school article recorded in ATranslateur for a grade-book article of
// the table of that class, 0 when none.
uint32_t CorrespondanceDe(const TTranslateurCle& ATranslateur, const Chaine& AClasse, uint32_t ANumeroCarnet);

// A table's deletions failing with an exception of the program ("Suppression
// interdite par l'essai"), for the object's life.
class TRefusSuppression {
 public:
  explicit TRefusSuppression(TXi* AXi);
  ~TRefusSuppression();
  TRefusSuppression(const TRefusSuppression&) = delete;
  TRefusSuppression& operator=(const TRefusSuppression&) = delete;

 private:
  std::unique_ptr<THookXi> FHook;
};

// A table's creations refused (Refus), or failing with an exception of the
// program ("Création interdite par l'essai") or with one from outside it
// ("panne hors du programme"), for the object's life.
class TRefusCreation {
 public:
  enum TypeRefus : uint8_t { Refus, ExceptionProgramme, ExceptionEtrangere };
  TRefusCreation(TXi* AXi, TypeRefus ARefus);
  ~TRefusCreation();
  TRefusCreation(const TRefusCreation&) = delete;
  TRefusCreation& operator=(const TRefusCreation&) = delete;

 private:
  std::unique_ptr<THookXi> FHook;
};

}  // namespace CarnetDeNotesEssai
