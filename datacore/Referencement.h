#pragma once
// References between tables. A field whose value is the article number (or
// the ident) of a row of another table is declared as a reference by its
// table (XiClientServeur.h): the reference checks every record the table
// creates or modifies, finds the articles that refer to a given article
// (through an index of the declaring table whose leading fields are the
// referring fields, reused when the table has one, built otherwise), carries
// values the field may not take, and can rewrite the field.
// A reference by genre picks its destination from a one-byte genre field,
// through the base's association of genre values with tables.
//
// A reference belongs to its declaring table; each destination lists it
// among its incoming references. Main thread only.
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "datacore/XiClientServeur.h"

// Forbidden values of a reference, newest first.
class TListeValInterdites {
 public:
  TListeValInterdites(uint32_t AValeur, TListeValInterdites* ANext) : FValeur(AValeur), FNext(ANext) {}
  ~TListeValInterdites();
  TListeValInterdites(const TListeValInterdites&) = delete;
  TListeValInterdites& operator=(const TListeValInterdites&) = delete;

  static bool Contient(const TListeValInterdites* AListe, uint32_t AValeur);

  uint32_t FValeur;
  TListeValInterdites* FNext;  // owned
};

class TReferencement : public TObject {
  MK_CLASSE(TReferencement);

 public:
  TReferencement(const TInfoChamp* AChamp, TXiClientServeur_* AOwner) : FChamp(AChamp), FOwner(AOwner) {}

  virtual bool EstValide(const void* ARecord) = 0;
  // Nil for a genre value without table.
  virtual TXiClientServeur_* TableDestination(const void* ARecord) const = 0;
  // The article number referred to (an ident translated through the
  // destination); 0 without destination.
  virtual uint32_t NumeroReference(const void* ARecord) = 0;
  virtual void Traduire(void* ARecord, TFonctionTraductionReference AFonction, void* AData) = 0;
  // The declaring table is a destination.
  virtual bool EstAutoReference() const = 0;
  // Lists the reference among the incoming references of each destination.
  virtual void Enregistrer() = 0;
  virtual bool MemeReference(const void* ARecord1, const void* ARecord2) const = 0;
  virtual void TablesDestination(std::vector<TXiClientServeur_*>& ATables) const = 0;
  // The articles of the declaring table that refer to ANumero of
  // ADestination (ANumero itself left out when it refers to itself and
  // AIgnorerAutoReference).
  virtual void ListeNumerosReferencant(TXiClientServeur_* ADestination, uint32_t ANumero, TypeListeCardinal& AListe,
                                       bool AIgnorerAutoReference) = 0;
  virtual const TListeValInterdites* ValeursInterdites(const void* ARecord) const = 0;
  virtual void NomDestination(Chaine& ATexte) const = 0;

  // "<table> : (par_ident, null_ok) <field> -> <destination>".
  virtual Chaine ToString() const;
  // The text followed by "[n1, n2]".
  void ToStringAvecNumeros(TOpenArray<uint32_t> ANumeros, Chaine& ATexte) const;

  const TInfoChamp* Champ() const { return FChamp; }
  TXiClientServeur_* Owner() const { return FOwner; }

  // Bookkeeping between tables: a destination going away, the reference
  // leaving its destinations' incoming lists.
  virtual void OublierTable(TXiClientServeur_* ATable) = 0;
  virtual void Desenregistrer() = 0;

 protected:
  // The options between parentheses followed by a blank, or empty.
  virtual Chaine TexteOptions() const { return Chaine(); }

  const TInfoChamp* FChamp;
  TXiClientServeur_* FOwner;
};

class TImplReferencement : public TReferencement {
  MK_CLASSE(TImplReferencement);

 public:
  bool EstValide(const void* ARecord) override;
  uint32_t NumeroReference(const void* ARecord) override;
  void Traduire(void* ARecord, TFonctionTraductionReference AFonction, void* AData) override;

  bool NullAutorise() const { return FNullAutorise; }
  bool ParIdent() const { return FParIdent; }
  TIndexComparaison_* IndexRecherche() const { return FIndexRecherche_; }
  int32_t NbChamps() const { return FNbChamps; }

 protected:
  TImplReferencement(const TInfoChamp* AChamp, TXiClientServeur_* AOwner, bool ANullAutorise, bool AParIdent);

  Chaine TexteOptions() const override;
  uint32_t Valeur(const void* ARecord) const {
    uint32_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(ARecord) + FChamp->Offset(), sizeof v);
    return v;
  }
  void EcrireValeur(void* ARecord, uint32_t AValeur) const {
    std::memcpy(static_cast<uint8_t*>(ARecord) + FChamp->Offset(), &AValeur, sizeof AValeur);
  }
  // The value searched in the referring field for an article of ADestination.
  uint32_t ValeurCherchee(TXiClientServeur_* ADestination, uint32_t ANumero) const;
  // An index of the declaring table whose leading fields are exactly
  // AChamps (a plain unique one at once, else the first plain non-unique
  // one); a new internal index when none fits.
  void ChoisirIndexRecherche(const TTableauInfosChamps& AChamps);

  bool FNullAutorise;
  bool FParIdent;
  TIndexComparaison_* FIndexRecherche_ = nullptr;
  int32_t FNbChamps = 1;
};

class TReferencementSimple : public TImplReferencement {
  MK_CLASSE(TReferencementSimple);

 public:
  TReferencementSimple(const TInfoChamp* AChamp, TXiClientServeur_* AOwner, TXiClientServeur_* ADestination,
                       bool ANullAutorise, bool AParIdent);
  ~TReferencementSimple() override;

  TXiClientServeur_* TableDestination(const void* ARecord) const override;
  bool EstAutoReference() const override;
  void Enregistrer() override;
  bool MemeReference(const void* ARecord1, const void* ARecord2) const override;
  void TablesDestination(std::vector<TXiClientServeur_*>& ATables) const override;
  void ListeNumerosReferencant(TXiClientServeur_* ADestination, uint32_t ANumero, TypeListeCardinal& AListe,
                               bool AIgnorerAutoReference) override;
  const TListeValInterdites* ValeursInterdites(const void* ARecord) const override;
  void NomDestination(Chaine& ATexte) const override;
  void OublierTable(TXiClientServeur_* ATable) override;
  void Desenregistrer() override;

  void AjouterValeurInterdite(uint32_t AValeur);

 private:
  TXiClientServeur_* FTableDest;
  TListeValInterdites* FValsInterdites = nullptr;
};

class TReferencementParGenre : public TImplReferencement {
  MK_CLASSE(TReferencementParGenre);

 public:
  TReferencementParGenre(const TInfoChamp* AChamp, TXiClientServeur_* AOwner, const TTypeInfo* AGenre,
                         const TInfoChamp* AChampGenre, bool ANullAutorise, bool AParIdent);
  ~TReferencementParGenre() override;

  TXiClientServeur_* TableDestination(const void* ARecord) const override;
  bool EstAutoReference() const override;
  void Enregistrer() override;
  bool MemeReference(const void* ARecord1, const void* ARecord2) const override;
  void TablesDestination(std::vector<TXiClientServeur_*>& ATables) const override;
  void ListeNumerosReferencant(TXiClientServeur_* ADestination, uint32_t ANumero, TypeListeCardinal& AListe,
                               bool AIgnorerAutoReference) override;
  const TListeValInterdites* ValeursInterdites(const void* ARecord) const override;
  void NomDestination(Chaine& ATexte) const override;
  void OublierTable(TXiClientServeur_* ATable) override;
  void Desenregistrer() override;

  // AGenre is the enumeration's ordinal.
  void AjouterValeurInterdite(int64_t AGenre, uint32_t AValeur);
  const TInfoChamp* ChampGenre() const { return FChampGenre; }

 private:
  // The record's genre, from a field of 1 (unsigned), 2 (unsigned) or 4
  // (signed) bytes, whole: 256 is never taken for 0.
  int64_t LireGenre(const void* ARecord) const;
  void EcrireGenre(void* ARecord, int64_t AGenre) const;
  // The index in FTables of the record's genre, -1 when out of range.
  int32_t IndiceGenre(const void* ARecord) const;

  int32_t FMaxValGenre;
  const TInfoChamp* FChampGenre;
  const TTypeInfo* FTypeInfoChampGenre;
  std::vector<TXiClientServeur_*> FTables;
  std::vector<TListeValInterdites*> FValsInterdites;
};

// Which table holds each value of the base's genre enumerations.
class TAssocParGenreValeurEtTable : public TObject {
  MK_CLASSE(TAssocParGenreValeurEtTable);

 public:
  // Creates the enumeration's array (one entry per value) on its first
  // declaration; an ordinal outside the enumeration raises ERangeError.
  void Declarer(const TTypeInfo* AGenre, int64_t AValeur, TXiClientServeur_* ATable);
  // Nil when the enumeration was never declared or the value has no table.
  TXiClientServeur_* TableDuGenre(const TTypeInfo* AGenre, int64_t AValeur) const;
  // Indexed by ordinal - lowest ordinal; empty when never declared.
  void TablesDeGenre(const TTypeInfo* AGenre, std::vector<TXiClientServeur_*>& ATables) const;

 private:
  std::map<const TTypeInfo*, std::vector<TXiClientServeur_*>> FAssoc;
};
