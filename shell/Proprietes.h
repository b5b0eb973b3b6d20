#pragma once
// TProprietes: a tree of named, typed values addressed by dotted paths
// ("a.b.c": every level but the last is a sub-tree). Names at one level are
// unique ignoring case and are visited in sorted order (ignoring case). It is
// the in-memory form of the option files and the property bag of printing
// options and grid renderers.
//
// Ownership: a tree owns its entries (TValeurProp), and each entry owns its
// sub-tree or blob. A TypeValeurProp is a plain view of a value: the sub-tree
// and blob it points to belong to whoever made them; the tree copies them when
// it stores the value. Main thread only (a tree is used by one thread).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Boolean.h"
#include "platform/Classe.h"
#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "platform/Exceptions.h"
#include "platform/Extended.h"
#include "platform/Texte.h"

class TStream;
class TProprietes;

MK_EXCEPTION(EExceptionPropriete, Exception);
MK_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete);
MK_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete);
MK_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete);
MK_EXCEPTION(EExceptionSauvegardeur, EExceptionPropriete);
MK_EXCEPTION(EExceptionSauvegardeurXML, EExceptionSauvegardeur);

// A set of 0..255: 32 bytes, bit i of byte k for the member 8k + i.
using TypeByteSet = TEnsemble<uint8_t, 0, 255>;
static_assert(sizeof(TypeByteSet) == 32);

// The kind of a value; the codes (0 to 9) appear in error messages.
enum TypeTypeProp : uint8_t {
  tvInteger,
  tvCardinal,
  tvInt64,
  tvExtended,
  tvString,
  tvBoolean,
  tvProprietes,
  tvSet,
  tvBlob,
  tvTDateTime,
};

// One value. Converting to a plain type other than the value's kind raises
// EExceptionProprieteTypeMismatch "Type mismatch : %d attendu %d trouvé".
struct TypeValeurProp {
  TypeTypeProp TypeProp = tvInteger;
  bool SeraFinalise = false;  // the value owns its sub-tree or blob
  int32_t VInteger = 0;
  uint32_t VCardinal = 0;
  int64_t VInt64 = 0;
  Extended VExtended = 0;
  TDateTime VTDateTime = 0;
  bool VBoolean = false;
  TypeByteSet VSet;
  TProprietes* VProprietes = nullptr;
  const uint8_t* VBuffer = nullptr;
  int32_t VTaille = 0;
  std::string VString;  // UTF-8

  TypeValeurProp() = default;
  TypeValeurProp(int32_t AValeur) : TypeProp(tvInteger), VInteger(AValeur) {}
  TypeValeurProp(uint32_t AValeur) : TypeProp(tvCardinal), VCardinal(AValeur) {}
  TypeValeurProp(int64_t AValeur) : TypeProp(tvInt64), VInt64(AValeur) {}
  TypeValeurProp(Extended AValeur) : TypeProp(tvExtended), VExtended(AValeur) {}
  TypeValeurProp(bool AValeur) : TypeProp(tvBoolean), VBoolean(AValeur) {}
  TypeValeurProp(const Chaine& AValeur) : TypeProp(tvString), VString(VersUtf8(AValeur)) {}
  TypeValeurProp(const char16_t* AValeur) : TypeValeurProp(Chaine(AValeur)) {}
  TypeValeurProp(const TypeByteSet& AValeur) : TypeProp(tvSet), VSet(AValeur) {}
  // A view of a sub-tree (not owned).
  TypeValeurProp(TProprietes* AValeur) : TypeProp(tvProprietes), VProprietes(AValeur) {}
  static TypeValeurProp DateHeure(TDateTime AValeur);
  // A view of bytes (not owned).
  static TypeValeurProp Blob(const uint8_t* ABuffer, int32_t ATaille);

  int32_t AsInteger() const;
  uint32_t AsCardinal() const;
  int64_t AsInt64() const;
  Extended AsExtended() const;
  TDateTime AsDateTime() const;
  Chaine AsString() const;
  bool AsBoolean() const;
  TypeByteSet AsSet() const;
  TProprietes* AsProprietes() const;
  std::vector<uint8_t> AsBlob() const;
};

// Kinds equal and: the same word for integers, cardinals and sub-trees (a
// sub-tree compares by identity), the same 64-bit value, extended values
// within the runtime's default tolerance, strings with case counting, the
// same Booleans, the same 32 set bytes, blobs of the same bytes, the same
// date-times.
bool ValeursEgales(const TypeValeurProp& A, const TypeValeurProp& B);

struct TypeCoupleEnumere {
  Chaine PathProp;
  TypeValeurProp ValeurProp;
};

enum TypeSensLiaison : uint8_t { sLire, sEcrire };

// One entry of a tree: owns its sub-tree or blob.
class TValeurProp : public TObject {
  MK_CLASSE(TValeurProp);

 public:
  // A copy of the value: a sub-tree or a blob is copied (deeply).
  explicit TValeurProp(const TypeValeurProp& AValeur);
  ~TValeurProp() override;
  TValeurProp(const TValeurProp&) = delete;
  TValeurProp& operator=(const TValeurProp&) = delete;

  // A sub-tree whose entries "_0", "_1", ... hold the elements.
  static TValeurProp* CreateIntegers(const std::vector<int32_t>& AValeurs);
  static TValeurProp* CreateStrings(const std::vector<Chaine>& AValeurs);
  // 32 bytes: the first ATaille from ASet, the rest zero (all zero when ASet
  // is null or ATaille is 0).
  static TValeurProp* CreateSet(int32_t ATaille, const void* ASet);
  static TValeurProp* CreateBlob(const void* ABuffer, int32_t ATaille);
  static TValeurProp* CreateBlobVide();
  // The bytes of AStream from its position to its end.
  static TValeurProp* CreateBlobFromStream(TStream& AStream);
  // Takes ownership of the sub-tree.
  static TValeurProp* CreateSousArbre(TProprietes* AProprietes);

  const TypeValeurProp& Valeur() const { return FValeur; }
  // Gives the sub-tree away (the entry then holds none).
  TProprietes* DetacherProprietes();

 private:
  TValeurProp() = default;
  void AdopterBlob(std::vector<uint8_t> AOctets);

  TypeValeurProp FValeur;
  std::vector<uint8_t> FBlob;
};

class TProprietes : public TObject {
  MK_CLASSE(TProprietes);

 public:
  // Leaf enumeration: entries in sorted order, sub-trees visited in place,
  // depth first; a sub-tree entry itself is not yielded.
  class TEnumerateurProprietes {
   public:
    TEnumerateurProprietes(const TProprietes* AProps, const Chaine& APrefixe);
    bool MoveNext();
    TypeCoupleEnumere GetCurrent() const;

    const TProprietes* Props;
    int32_t Indice = -1;
    Chaine Prefixe;
    std::unique_ptr<TEnumerateurProprietes> Fils;
  };

  TProprietes() = default;
  ~TProprietes() override;
  TProprietes(const TProprietes&) = delete;
  TProprietes& operator=(const TProprietes&) = delete;

  void Vider();

  // The primitive under all writes. Takes AValeur in every case: stored, or
  // freed when the write fails.
  void SetValeur(const Chaine& APath, TValeurProp* AValeur, bool ARemplacer);

  // New entries: an entry already there fails with the duplicate error.
  void Ajouter(const Chaine& APath, const TypeValeurProp& AValeur);
  void AjouterIntegers(const Chaine& APath, const std::vector<int32_t>& AValeurs);
  void AjouterStrings(const Chaine& APath, const std::vector<Chaine>& AValeurs);
  void AjouterSet(const Chaine& APath, const void* ASet, int32_t ATaille);
  void AjouterBlob(const Chaine& APath, const void* ABuffer, int32_t ATaille);
  void AjouterBlob(const Chaine& APath, TStream& AStream);
  // Add or replace.
  void Affecter(const Chaine& APath, const TypeValeurProp& AValeur);
  void AffecterIntegers(const Chaine& APath, const std::vector<int32_t>& AValeurs);
  void AffecterStrings(const Chaine& APath, const std::vector<Chaine>& AValeurs);
  void AffecterSet(const Chaine& APath, const void* ASet, int32_t ATaille);
  void AffecterBlob(const Chaine& APath, const void* ABuffer, int32_t ATaille);
  void AffecterBlob(const Chaine& APath, TStream& AStream);

  // The value when the path exists, else the default.
  int32_t Get(const Chaine& APath, int32_t ADefaut) const;
  uint32_t Get(const Chaine& APath, uint32_t ADefaut) const;
  int64_t Get(const Chaine& APath, int64_t ADefaut) const;
  Extended Get(const Chaine& APath, Extended ADefaut) const;
  TDateTime GetDateTime(const Chaine& APath, TDateTime ADefaut) const;
  Chaine Get(const Chaine& APath, const Chaine& ADefaut) const;
  Chaine Get(const Chaine& APath, const char16_t* ADefaut) const { return Get(APath, Chaine(ADefaut)); }
  bool Get(const Chaine& APath, bool ADefaut) const;
  TProprietes* Get(const Chaine& APath, TProprietes* ADefaut) const;
  std::vector<int32_t> GetIntegers(const Chaine& APath, const std::vector<int32_t>& ADefaut) const;
  std::vector<Chaine> GetStrings(const Chaine& APath, const std::vector<Chaine>& ADefaut) const;
  // Copies ATaille bytes into ASet when the path exists.
  bool GetSet(const Chaine& APath, void* ASet, int32_t ATaille) const;
  std::vector<uint8_t> GetBlob(const Chaine& APath) const;
  // Writes the bytes into AStream and rewinds it to 0.
  void BlobToStream(const Chaine& APath, TStream& AStream) const;
  // "Propriété non trouvée : %s" when absent.
  const TypeValeurProp& GetAvecException(const Chaine& APath) const;
  bool ProprieteExiste(const Chaine& APath) const;

  // Frees the entry; with ASupprimerVides, each sub-tree left empty is
  // removed too, up the path. False when not found.
  bool Supprimer(const Chaine& APath, bool ASupprimerVides);
  // Takes the sub-tree out without freeing it (the caller owns it); nil when
  // the first name is absent.
  TProprietes* DetacherSousPropriete(const Chaine& APath);

  int32_t NbProprietes() const { return static_cast<int32_t>(FProps.size()); }
  // "Index propriété hors limites (%d)" past the end.
  void GetPropNumero(int32_t ANumero, Chaine& ANom, TypeValeurProp& AValeur) const;
  TProprietes* CreerCopie() const;
  // Affecter, for each leaf of this tree present in ASource, the source's
  // value; with APurger, the leaf is removed from the source.
  void Update(TProprietes& ASource, bool APurger);

  // sLire: the tree's value into the variable when the path exists;
  // sEcrire: Ajouter the variable's value.
  void Lier(const Chaine& APath, int32_t& AVariable, TypeSensLiaison ASens);
  void Lier(const Chaine& APath, uint32_t& AVariable, TypeSensLiaison ASens);
  void Lier(const Chaine& APath, int64_t& AVariable, TypeSensLiaison ASens);
  void Lier(const Chaine& APath, Extended& AVariable, TypeSensLiaison ASens);
  void LierDateTime(const Chaine& APath, TDateTime& AVariable, TypeSensLiaison ASens);
  void Lier(const Chaine& APath, Chaine& AVariable, TypeSensLiaison ASens);
  void Lier(const Chaine& APath, bool& AVariable, TypeSensLiaison ASens);
  void Lier(const Chaine& APath, Boolean& AVariable, TypeSensLiaison ASens);
  void Lier(const Chaine& APath, std::vector<int32_t>& AVariable, TypeSensLiaison ASens);
  void Lier(const Chaine& APath, std::vector<Chaine>& AVariable, TypeSensLiaison ASens);
  // An enumeration of one byte, stored as an integer.
  void LierEnum(const Chaine& APath, uint8_t& AVariable, TypeSensLiaison ASens);
  void LierSet(const Chaine& APath, void* ASet, int32_t ATaille, TypeSensLiaison ASens);
  // sEcrire uses AffecterBlob.
  void LierBlob(const Chaine& APath, TStream& AStream, TypeSensLiaison ASens);

  TEnumerateurProprietes GetEnumerator() const { return TEnumerateurProprietes(this, Chaine()); }

 private:
  using TEntree = std::pair<Chaine, std::unique_ptr<TValeurProp>>;
  // Position of the name, or the insertion position as -(position + 1).
  int32_t Chercher(const Chaine& ANom) const;
  // The value at the path, nullptr when absent. With ALever, a middle level
  // that is not a sub-tree raises the path error; otherwise answers nullptr.
  const TypeValeurProp* Trouver(const Chaine& APath, bool ALever) const;
  void AjouterValeurs(const Chaine& APath, TValeurProp* AValeur, bool ARemplacer);

  std::vector<TEntree> FProps;
};

// The type-mismatch error of a value of kind ATrouve read as AAttendu.
[[noreturn]] void LeverTypeMismatch(TypeTypeProp AAttendu, TypeTypeProp ATrouve);
