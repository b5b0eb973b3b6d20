#pragma once
// The description of a stored table as a relational table (name, columns,
// primary key, indexes) and of one row of its values as SQL literals, for
// the mappings that can hand their records to an SQL database. Main thread
// only.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

// The SQL dialect the descriptions are written for.
enum TypeFormatSpecifiqueSQL : uint8_t { FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle };

// A column: its name, dialect and whether NULL is refused. The getters are
// the subclasses'; each subclass keeps the value of its own type and
// ignores the other setters.
class TStructureChamp {
 public:
  explicit TStructureChamp(const Chaine& ANom);
  virtual ~TStructureChamp() = default;
  TStructureChamp(const TStructureChamp&) = delete;
  TStructureChamp& operator=(const TStructureChamp&) = delete;

  // The column's SQL type (with " NOT NULL" when NULL is refused).
  virtual void GetDeclaration(Chaine& ADeclaration) = 0;
  // The SQL literal of the value.
  virtual void GetValeur(Chaine& AValeur) = 0;
  virtual void SetValeur(const Chaine& AValeur);
  virtual void SetValeur(uint32_t AValeur);
  virtual void SetValeur(int32_t AValeur);
  virtual void SetValeur(TDateTime AValeur);
  virtual void SetValeur(bool AValeur);
  virtual void SetValeur(const TypeDomaine& AValeur);
  virtual void SetValeur(const TypeEnsembleInteger& AValeur);

  Chaine FNom;
  TypeFormatSpecifiqueSQL FFormatSQLST = FSSQL_Aucun;
  bool FNullInterdit = false;

 protected:
  // ADeclaration followed by " NOT NULL" when NULL is refused.
  Chaine DeclarationNullInterdit(const Chaine& ADeclaration) const;
};

class TStructureChampChaine : public TStructureChamp {
 public:
  TStructureChampChaine(const Chaine& ANom, int32_t ATaille);
  // "VARCHAR (<size>)".
  void GetDeclaration(Chaine& ADeclaration) override;
  // The text between single quotes, quotes doubled; in the MySQL dialect
  // backslashes are doubled first.
  void GetValeur(Chaine& AValeur) override;
  using TStructureChamp::SetValeur;
  void SetValeur(const Chaine& AValeur) override;

  int32_t FTaille;
  Chaine FValeurChaine;
};

class TStructureChampCardinal : public TStructureChamp {
 public:
  using TStructureChamp::TStructureChamp;
  // "INTEGER UNSIGNED" in the MySQL dialect, "INTEGER" otherwise.
  void GetDeclaration(Chaine& ADeclaration) override;
  void GetValeur(Chaine& AValeur) override;
  using TStructureChamp::SetValeur;
  void SetValeur(uint32_t AValeur) override;

  uint32_t FValeur = 0;
};

class TStructureChampInteger : public TStructureChamp {
 public:
  using TStructureChamp::TStructureChamp;
  // "INTEGER".
  void GetDeclaration(Chaine& ADeclaration) override;
  void GetValeur(Chaine& AValeur) override;
  using TStructureChamp::SetValeur;
  void SetValeur(int32_t AValeur) override;

  int32_t FValeur = 0;
};

// An index over fields of the table (not owned: the table owns its fields).
class TStructureIndex {
 public:
  TStructureIndex(const Chaine& ANom, std::vector<TStructureChamp*> AChamps, bool AUnique);
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }

  Chaine FNom;
  std::vector<TStructureChamp*> FChamps;
  bool FUnique;
};

class TStructureContraintePK {
 public:
  TStructureContraintePK(const Chaine& ANom, std::vector<TStructureChamp*> AChamps);
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }

  Chaine FNom;
  std::vector<TStructureChamp*> FChamps;
};

// What a caller hands to IGestionStructure::DeclarerStructure; owns its
// fields, indexes and key.
class TStructureTable {
 public:
  explicit TStructureTable(TypeFormatSpecifiqueSQL AFormatSQL = FSSQL_Aucun) : FFormatSQL(AFormatSQL) {}
  TStructureTable(const TStructureTable&) = delete;
  TStructureTable& operator=(const TStructureTable&) = delete;

  // Appended; the field takes the table's dialect. Returns it.
  TStructureChamp* AjouterChamp(TStructureChamp* AChamp);
  void AjouterIndex(TStructureIndex* AIndex);
  // The previous key is freed.
  void DefinirContraintePK(TStructureContraintePK* AContrainte);
  // The field of that name, nil when none.
  TStructureChamp* ChampDeNom(const Chaine& ANom) const;

  Chaine FNom;
  std::vector<std::unique_ptr<TStructureChamp>> FChamps;
  std::vector<std::unique_ptr<TStructureIndex>> FIndex;
  TypeFormatSpecifiqueSQL FFormatSQL;
  std::unique_ptr<TStructureContraintePK> FContraintePK;
};

// One row of values of a table structure.
class TValeursStructureTable {
 public:
  explicit TValeursStructureTable(TStructureTable& AStructure) : FStructure(AStructure) {}
  // The field of that name; EArgumentException when the table has none.
  TStructureChamp& Champ(const Chaine& ANom);

 private:
  TStructureTable& FStructure;
};
