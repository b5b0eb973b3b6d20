#pragma once
// A teacher's offline grade book made from a generated school base, for the
// tests of its import, since the grade-book program itself cannot run here.
//
// The grade book is a base of the grades product marked as a grade book
// (the grade-book link and its stored group "TESSARIN") that holds one
// teacher's part of the school: the teacher, his services with their
// classes, groups and pupils (and the pupils' memberships of those), the
// assessments of his services and their links, the marks of his pupils,
// his appreciations, ready-made appreciations and simulations, the grading
// periods of his services and classes, the coefficients of his classes,
// the pupils' orientation wishes, and the reference tables a grade book
// holds whole (subjects and sub-subjects, levels, periods, report-card
// models, orientations, countries...). Every row keeps the school's ident
// and GUID; the rows are numbered afresh, never with the school's number
// (but the only row of a table when the school numbers it 1).
// A reference to a row the grade book does not hold is cleared when it may
// be empty (as a grade book reading that ident would find nothing) and
// brings its row in when it may not. The teacher is the grade book's owner
// (the property block's owner ident) and keeps his grade-book credential.
//
// On top of it, the teacher's own work in the grade book, each edit
// optional: a new assessment with marks, changed marks of an assessment,
// a deleted appreciation, a deleted service (with what refers to it), a new
// sub-subject, an orientation wish, a level renamed with other accents.
// The deletions are kept in the grade book's deleted-article lists, as the
// grade-book program keeps them for the next import.
//
// The grade book is written with the grade-book formatters into the
// agglomerated stream of a base (its files as size-prefixed blocks), which
// TCarnetRelu reads back as the import reads it. The same school base, seed
// and options give the same bytes. Main thread only.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TBaseXiVlm;
class TNetBase;

namespace GenerateurCarnetDeNotes {

// What the teacher did in his grade book. A number of -1 (or an empty text)
// leaves the edit out.
struct TEditionsCarnet {
  // A new assessment of the teacher's first class service, on that date
  // (0: none), with a mark for each pupil of the class.
  TDateTime DateNouveauDevoir = 0;
  // The marks changed on the teacher's first assessment that has that many
  // marks (0 or -1: none); the assessment is flagged as changed in the
  // grade book.
  int32_t NotesModifiees = -1;
  // Rank (0 first, in the grade book's number order) of the teacher's
  // appreciation deleted.
  int32_t AppreciationSupprimee = -1;
  // Rank among the teacher's services that no other edit uses of the
  // service deleted, with every row that refers to it.
  int32_t ServiceSupprime = -1;
  // The label of a new sub-subject of the subject of the teacher's first
  // service.
  Chaine NouvelleSousMatiere;
  // The comment of a new orientation wish of the first pupil of the
  // teacher's first class.
  Chaine CommentaireVoeu;
  // The new label of the level of the teacher's first class: the same
  // letters, other accents or case.
  Chaine NiveauRenomme;
};

struct TOptionsCarnet {
  // The draws of the grade book (its identifier, the new assessment's GUID,
  // the marks, the credential's scrambling).
  uint32_t Graine = 1;
  // The owner: the teacher whose own login this is.
  Chaine LoginProfesseur = u"ESSAI.PROF";
  // The password of the grade book the teacher chose; empty: his grade-book
  // credential as the school has it. Never written anywhere in clear.
  Chaine MotDePasseCarnet;
  TEditionsCarnet Editions;
  // The number of the grade book's base object (not the program's base 0).
  int32_t NumeroBase = 1;
};

// What the edits did, by ident of the grade book's rows (0: not done).
struct TCompteRenduEditions {
  uint32_t IdentNouveauDevoir = 0;
  std::vector<uint32_t> IdentsNotesNouveauDevoir;
  uint32_t IdentDevoirModifie = 0;
  std::vector<uint32_t> IdentsNotesModifiees;
  uint32_t IdentAppreciationSupprimee = 0;
  uint32_t IdentServiceSupprime = 0;
  uint32_t IdentSousMatiere = 0;
  uint32_t IdentVoeu = 0;
  uint32_t IdentNiveau = 0;
  // Every row deleted from the grade book: "<table class> <ident>", the
  // cascades included.
  std::set<std::string> Supprimes;
  // Those its deleted-article lists keep: the whole cascade (a kept row
  // that names a row deleted with it is written with that row's ident).
  std::set<std::string> Conserves;
};

// The grade book made from the school base AEcole (left as it is).
// Raises Exception with a French message when the teacher is unknown or an
// edit cannot be made (a rank beyond the teacher's rows, a level label that
// differs by more than accents and case...).
class TCarnetDeNotes {
 public:
  TCarnetDeNotes(TBaseXiVlm& AEcole, const TOptionsCarnet& AOptions);
  ~TCarnetDeNotes();
  TCarnetDeNotes(const TCarnetDeNotes&) = delete;
  TCarnetDeNotes& operator=(const TCarnetDeNotes&) = delete;

  TBaseXiVlm& Base() const;
  TNetBase* NetBase() const;
  // The owner's number in the school base and in the grade book.
  uint32_t ProfesseurEcole() const;
  uint32_t ProfesseurCarnet() const;
  const TCompteRenduEditions& CompteRendu() const;
  // The grade-book number of a school row copied into the grade book (by
  // the class name of its table); 0 when it was not copied.
  uint32_t NumeroCarnet(const Chaine& ATable, uint32_t ANumeroEcole) const;

  // The agglomerated stream of the grade book, written by its formatters.
  std::vector<uint8_t> Flux() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

// A grade-book stream read back into a grade-book base of the product, as
// the import reads it (an imported agglomerated stream, the grade-book
// link and formatters), without local services. Raises Exception ("Carnet
// de notes illisible : ...") when the stream is not a base.
class TCarnetRelu {
 public:
  TCarnetRelu(const std::vector<uint8_t>& AFlux, int32_t ANumeroBase = 2);
  ~TCarnetRelu();
  TCarnetRelu(const TCarnetRelu&) = delete;
  TCarnetRelu& operator=(const TCarnetRelu&) = delete;

  TBaseXiVlm& Base() const;
  TNetBase* NetBase() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

// How two bases of the product differ, table by table in the base's order,
// rows matched by ident (numbers are each base's own): "<table> <ident>
// absent" (in the first only), "<table> <ident> ajouté" (in the second
// only), "<table> <ident> <champ>" for each field whose value differs, a
// reference being equal when it names rows of the same ident. Tables
// without idents are matched by rank. Both bases must hold the same tables
// (raises Exception otherwise).
std::set<std::string> DifferencesParIdent(TBaseXiVlm& AAvant, TBaseXiVlm& AApres);

// ---- The program

struct TOptionsProgramme {
  // The seed of the generated school (small size) and of the grade book.
  uint32_t Graine = 1;
  Chaine Sortie;
  TOptionsCarnet Carnet;
  // Read the written file back and count its rows.
  bool Relire = false;
};

struct TCompteTableCarnet {
  Chaine Nom;  // the stored table's name
  uint32_t Lignes = 0;
};

// Generates the school of the seed in a folder of its own (removed after),
// makes its grade book and writes its stream to Sortie; the row count of
// each stored table holding rows, in the base's order, of the grade book
// written (or, with Relire, read back from the file). Raises Exception with
// the program's message; nothing is written then.
std::vector<TCompteTableCarnet> Generer(const TOptionsProgramme& AOptions);

// The bytes of a file; raises Exception when it cannot be read.
std::vector<uint8_t> LireFichier(const Chaine& AFichier);

}  // namespace GenerateurCarnetDeNotes
