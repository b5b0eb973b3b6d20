#pragma once
// The declarations of the table verifiers of a base, read from one text
// (the format is described in README.md beside this unit): per verifier
// its class name, its table, its layer and its rank of registration; per
// reference corrector its field and its action (delete, reset to 0, reset
// to a value read from the base when the verifier is created, or a
// corrector of its own class); per business check its class, its kind
// (article or whole table) and its parameters, made by a function
// registered under the class name or by a registered shape. Reading checks
// the text's form; Valider checks every name against a model base and the
// registries, so that a bad declaration stops the program's start naming
// its line. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/ClasseFinalisable.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"

class ICorrecteurArticle;
class TBaseXi;
class TVerificationUnitaire;
class TXiClientServeur_;

// A declaration that cannot be used; the message names its line.
MK_EXCEPTION(EExceptionDeclarationVerification, Exception);

enum class TypeCoucheVerification : uint8_t { CP, Trv, Vlm };

enum class TypeActionCorrecteur : uint8_t {
  Suppression,  // "supprimer"
  Zero,         // "zero"
  Valeur,       // "valeur": a number, or a source read from the base
  Propre,       // "propre": a corrector of its own class
};

struct TDeclarationCorrecteur {
  int32_t Ligne = 0;
  Chaine Champ;
  TypeActionCorrecteur Action = TypeActionCorrecteur::Suppression;
  // Valeur: the number when Source is empty.
  uint32_t Valeur = 0;
  Chaine Source;
  Chaine Argument;
  // Propre: the corrector's class.
  Chaine Classe;
};

// The parameters of a check, as written ("clé=valeur", "clé=\"texte\"").
using TParametresVerification = std::map<Chaine, Chaine>;

struct TDeclarationVerification {
  int32_t Ligne = 0;
  Chaine Classe;
  bool DeTable = false;  // "table-entiere" rather than "article"
  Chaine Forme;          // empty: a function registered under Classe
  TParametresVerification Parametres;
};

struct TDeclarationVerificateur {
  int32_t Ligne = 0;
  // "completer": checks added by a later layer to the verifier of Table.
  bool Completion = false;
  Chaine Nom;
  Chaine Table;
  int32_t LigneTable = 0;
  TypeCoucheVerification Couche = TypeCoucheVerification::Trv;
  int32_t Ordre = 0;
  std::vector<TDeclarationCorrecteur> Correcteurs;
  std::vector<TDeclarationVerification> Verifications;
};

class TDeclarationsVerification {
 public:
  // Raises EExceptionDeclarationVerification at the first line that is not
  // of the format.
  static std::unique_ptr<TDeclarationsVerification> Lire(const Chaine& ATexte);

  // Every table named must be the class of a table of AModele or one of its
  // ancestors, every field a field of that table's record (whatever its
  // case and type: a field that is not a Cardinal is dropped when the
  // verifier is made), every class, shape and source registered, and one
  // table have one verifier; otherwise EExceptionDeclarationVerification.
  void Valider(TBaseXi* AModele) const;

  const std::vector<TDeclarationVerificateur>& Verificateurs() const { return FVerificateurs; }
  // The verifiers (or completions) of a layer, in their rank's order (then
  // the order of the text).
  std::vector<const TDeclarationVerificateur*> DeLaCouche(TypeCoucheVerification ACouche, bool ACompletion) const;

  // The first table of ABase, in the base's order, whose class or one of
  // its ancestors is named AClasse; nil when none.
  static TXiClientServeur_* TableDeClasse(TBaseXi* ABase, const Chaine& AClasse);

 private:
  std::vector<TDeclarationVerificateur> FVerificateurs;
};

// What TableDeClasse answers, for the searches of a set of declarations:
// for more than a few, the tables of the base and their ancestors' names
// are gone over once into an index, where each search goes over every
// table and its ancestors again (a verifier of every table searches for
// each of its declarations); for a few, the searches are made as they come.
// The base's tables are those of the moment it is built.
class TTablesDeClasse {
 public:
  TTablesDeClasse(TBaseXi* ABase, size_t ANombreRecherches);
  // As TableDeClasse(ABase, AClasse).
  TXiClientServeur_* Table(const Chaine& AClasse) const;

 private:
  TBaseXi* FBase;
  bool FIndexee;
  // Keyed by the classes' own names, which live as long as the program.
  std::unordered_map<std::u16string_view, TXiClientServeur_*> FTables;
};

// What the declarations name besides tables and fields: the correctors of
// their own kind, the checks (by class, or by shape), and the sources of
// reset values. Registered at start, before the declarations are checked.
class TRegistreVerification : public TClasseNonInstanciable {
 public:
  using TFabriqueCorrecteur = std::function<IPtr<ICorrecteurArticle>(const Chaine& ANomChamp)>;
  // The new check (the caller owns it) of the declaration.
  using TFabriqueVerification = std::function<TVerificationUnitaire*(const TDeclarationVerification& ADeclaration)>;
  // The reset value read from ABase (0 when the base has none).
  using TSourceValeur = std::function<uint32_t(TBaseXi* ABase, const Chaine& AArgument)>;

  // A second registration of a name replaces the first.
  static void DeclarerCorrecteur(const Chaine& AClasse, TFabriqueCorrecteur AFabrique);
  static void DeclarerVerification(const Chaine& AClasse, TFabriqueVerification AFabrique);
  static void DeclarerForme(const Chaine& AForme, TFabriqueVerification AFabrique);
  // A check of class T made without parameters, registered under AClasse.
  template <class T>
  static void DeclarerVerificationParClasse(const Chaine& AClasse) {
    DeclarerVerification(AClasse, [](const TDeclarationVerification&) { return new T(); });
  }
  // AArguments: the only arguments the declarations may give the source
  // (an empty text for none); nullopt lets any through.
  static void DeclarerSourceValeur(const Chaine& ASource, TSourceValeur ASourceValeur,
                                   std::optional<std::vector<Chaine>> AArguments = std::nullopt);

  // Nil when the name is not registered.
  static const TFabriqueCorrecteur* Correcteur(const Chaine& AClasse);
  static const TFabriqueVerification* Verification(const Chaine& AClasse);
  static const TFabriqueVerification* Forme(const Chaine& AForme);
  static const TSourceValeur* SourceValeur(const Chaine& ASource);
  // Whether the source registered under ASource takes AArgument.
  static bool ArgumentAccepte(const Chaine& ASource, const Chaine& AArgument);
};
