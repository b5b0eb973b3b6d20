#pragma once
// The report of one table's verification: the text the Parts give it (one
// error whose message is every line, joined by CR LF), and, beside the
// text, which article each line speaks of, so that a reader of the report
// (the verification tool) can name the table and the article on every
// line. The message itself is not changed by it. Main thread only.
#include <cstdint>
#include <vector>

#include "foundation/Erreur.h"

class TXiClientServeur_;

// One line of a table's report.
struct TLigneRapportTable {
  Chaine Texte;
  // The article the line speaks of (its number and ident when the line was
  // written); 0 for the table as a whole.
  uint32_t Numero = 0;
  uint32_t Ident = 0;
  // The report's heading (the table's name between two rules).
  bool Entete = false;
};

// A line of a text joined by CR LF (or LF) and where it starts, in code
// units; no line for an empty text, none after a last line break.
struct TLigneTexte {
  size_t Debut = 0;
  Chaine Texte;
};
std::vector<TLigneTexte> LignesDuTexte(const Chaine& ATexte);

// The error a table verifier answers with its report.
class TErreurRapportTable : public TErreur {
 public:
  struct TSegment {
    size_t Debut = 0;  // in the message, in code units
    uint32_t Numero = 0;
    uint32_t Ident = 0;
    bool Entete = false;
  };
  TErreurRapportTable(const Chaine& ATexte, const Chaine& ATable, std::vector<TSegment> ASegments);

  // The class name of the table (TXiEleve).
  const Chaine& Table() const { return FTable; }
  // The message's lines, each with the article it speaks of.
  std::vector<TLigneRapportTable> Lignes() const;

 private:
  Chaine FTable;
  std::vector<TSegment> FSegments;
};

// The text of a table's report as it is written, and the article each
// part of it speaks of.
class TRapportTable {
 public:
  explicit TRapportTable(TXiClientServeur_* AXiObj) : FXiObj(AXiObj) {}

  // What is written from now on is the heading, an article's (whose ident
  // is read now, before a correction may delete it), the whole table's.
  void Entete();
  void Article(uint32_t ANumero);
  void Table();
  // The text, for the routines that append to it.
  Chaine& Texte() { return FTexte; }
  // Appends the line and CR LF.
  void AjouterLigne(const Chaine& ALigne);
  // The report as an error; nil when nothing was written.
  IPtr<IErreur> Erreur() const;

 private:
  void Debuter(TErreurRapportTable::TSegment ASegment);

  TXiClientServeur_* FXiObj;  // not owned
  Chaine FTexte;
  std::vector<TErreurRapportTable::TSegment> FSegments;
};
