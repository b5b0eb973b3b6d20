#pragma once
// TCustomArray: the growable array object that can be written to and read
// from every serialisation format, traced, sorted by a comparison mode, kept
// sorted and told to refuse duplicates; what remote services and stored
// structures use when a parameter or a field is an array. The elements and
// their operations come from one instance of the template TArrayDe per element
// type (ArrayDe.h: TArrayOfString, TArrayOfCardinal, TArrayOfNumero, ...).
//
// No operation raises for an index outside the array: reads give the null
// value, writes and insertions are ignored. Arrays are owned by their creator
// (instances read from a stream by their reader); one thread at a time.
//
// A concrete array class T derived from Base puts MK_ARRAY(T, Base) in its
// body and MK_DEFINIR_ARRAY(T, Base) in its .cpp; it needs a constructor
// (ACapacite, AIncrementTaille). Its class is declared for reading by calling
// T::GetMetaInfoClasse() once at start.
#include <cstdint>

#include "foundation/Comparable.h"
#include "foundation/Instanciateur.h"
#include "foundation/ObjetSerialisable.h"

class ICustomParametre;
class TCustomArray;
class TCustomTraceur;

// The virtual constructor of an array class.
using TCreationArray = TCustomArray* (*)(int32_t ACapacite, int32_t AIncrementTaille);
// The meta-information of an array class's element type.
using TDeclarationMetaInfoElements = IPtr<IMetaInfo> (*)();

class TCustomArray : public TObjetSerialisable {
  MK_CLASSE(TCustomArray);

 public:
  // Empties the array (the elements through LibererElement).
  void Vider();
  // Turning it on sorts for the current mode and parameter; turning it off
  // allows duplicates.
  void SetToujoursTrie(bool AValeur);
  // Forbidding turns ToujoursTrie on, then DoublonsAutorises becomes
  // ContientDoublons: it stays True while equal elements exist.
  void SetDoublonsAutorises(bool AValeur);
  // Nothing when already sorted for AMode and AParam; otherwise the mode and
  // parameter are kept and the elements quicksorted (meeting an element equal
  // to a pivot allows duplicates).
  void Trier(int32_t AMode, TObject* AParam);
  bool ContientDoublons();
  Chaine TracerAttributs(TCustomTraceur* ATraceur);
  Chaine TracerElements(bool AComplet, TCustomTraceur* ATraceur);
  // Empty while AvecTrace is False; ATraceur nil: the default traceur. A
  // paragraph "Tableau" with the class name, the attributes, a paragraph
  // "ParamComparaison" and a paragraph "Elements" of "Element" paragraphs.
  Chaine Tracer(bool AComplet, TCustomTraceur* ATraceur);
  // Tracer (False) on the default traceur.
  Chaine Texte();

  // The complete form: GetTaille, IncrementTaille, LibererElements, Trie,
  // ModeComparaison, ParamComparaison (object, same format), ToujoursTrie,
  // DoublonsAutorises, AvecTrace, the count, then each element. Reading
  // empties the array first; a negative or unreadable count (more elements
  // than bytes left) or a negative capacity is an EReadError, and the
  // storage is sized for the count even when the capacity read is smaller.
  // A comparison parameter read belongs to the array.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

  // ---- element operations, implemented by TArrayDe
  virtual int32_t GetNombreElements() const = 0;
  // The count alone (the storage grows to hold it).
  virtual void SetNombreElements(int32_t ANombre) = 0;
  // The storage's length.
  virtual int32_t GetTaille() const = 0;
  // Sets the storage's length when above the count; nothing otherwise.
  virtual void SetTaille(int32_t ATaille) = 0;
  virtual void LibererElement(int32_t AIndex) = 0;
  virtual TypeResultatComparaison ComparerElements(int32_t AIndex1, int32_t AIndex2, TObject* AParam,
                                                   int32_t AMode) = 0;
  virtual void TracerElement(int32_t AIndex, bool AComplet, Chaine& ATexte, TCustomTraceur* ATraceur) = 0;
  virtual void SerialiserElement(int32_t AIndex, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserElement(int32_t AIndex, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  // Inside 0..count-1 only: the element released, the following moved down.
  virtual void Supprimer(int32_t AIndex) = 0;
  // True outside the array.
  virtual bool EstValeurNulle(int32_t AIndex) = 0;
  // Nothing from itself; otherwise Vider, the settings copied, then the
  // elements (TArrayDe). A source of another element type raises EInvalidCast.
  virtual void Assigner(TCustomArray* ASource);
  // A new instance of the same class (0, 100) assigned from this one; owned
  // by the caller.
  virtual TCustomArray* Cloner();
  // Ajouter (EnleverTous) of every element of another array of the class.
  virtual void AjouterTableau(TCustomArray* ATableau) = 0;
  virtual void EnleverTableau(TCustomArray* ATableau) = 0;
  virtual void Echanger(int32_t AIndex1, int32_t AIndex2) = 0;
  // Takes the element out and inserts it at AVers by the rules of Inserer.
  // Refused (nothing moves) in a kept-sorted array, or when either index is
  // outside the array: the element would leave the array.
  virtual void Deplacer(int32_t ADe, int32_t AVers) = 0;
  // The typed parameter must be of the element type's parameter class
  // (EInvalidCast otherwise); nil is ignored.
  virtual void GetParametre(int32_t AIndex, ICustomParametre* AParametre) = 0;
  virtual void SetParametre(int32_t AIndex, ICustomParametre* AParametre) = 0;
  virtual void InsererParametre(ICustomParametre* AParametre, int32_t AIndex) = 0;
  virtual int32_t AjouterParametre(ICustomParametre* AParametre) = 0;
  virtual int32_t EnleverParametre(ICustomParametre* AParametre, int32_t ANombre) = 0;
  virtual bool ChercherParametre(ICustomParametre* AParametre, int32_t AMode, bool APremier, int32_t ADepart,
                                 int32_t& AIndex, TObject* AParam) = 0;
  // The meta-information of the element type.
  virtual IPtr<IMetaInfo> MetaInfoElements() const = 0;
  // The virtual constructor (ACapacite, AIncrementTaille).
  virtual TCustomArray* NouvelleInstance(int32_t ACapacite, int32_t AIncrementTaille) const = 0;

  // ---- settings
  int32_t IncrementTaille() const { return FIncrementTaille; }
  void SetIncrementTaille(int32_t AValeur) { FIncrementTaille = AValeur; }
  bool LibererElements() const { return FLibererElements; }
  void SetLibererElements(bool AValeur) { FLibererElements = AValeur; }
  bool Trie() const { return FTrie; }
  int32_t ModeComparaison() const { return FModeComparaison; }
  TObject* ParamComparaison() const { return FParamComparaison; }
  bool ToujoursTrie() const { return FToujoursTrie; }
  bool DoublonsAutorises() const { return FDoublonsAutorises; }
  bool AvecTrace() const { return FAvecTrace; }
  void SetAvecTrace(bool AValeur) { FAvecTrace = AValeur; }

  ~TCustomArray() override;

  // ---- class level
  // The entry of an array class: its instanciators (under IInstanciateur and
  // IInstanciateurArray) when it has none, and the links with its element
  // type's entry (IAvecMetaInfoTypeElements on the class's entry,
  // IAvecClasseArray on the element type's). Takes the registry's lock.
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoArray(TClass AClasse, TCreationArray ACreation,
                                                     TDeclarationMetaInfoElements AMetaInfoElements);
  static void DeclarerInstanciateurs(TClass AClasse, TCreationArray ACreation, IMetaInfoClasse* AMetaInfo);

 protected:
  // The settings of a new array (capacity set by the element class): Trie,
  // DoublonsAutorises and AvecTrace True, the others False, 0 or nil.
  explicit TCustomArray(int32_t AIncrementTaille);

  // How many slots a full storage grows by (at least 1).
  int32_t Pas() const { return FIncrementTaille > 0 ? FIncrementTaille : 1; }
  // The element at AIndex1 against the one at AIndex2 for the array's mode
  // and parameter.
  TypeResultatComparaison Comparer(int32_t AIndex1, int32_t AIndex2);

  int32_t FIncrementTaille;
  bool FLibererElements = false;
  bool FTrie = true;
  int32_t FModeComparaison = 0;
  TObject* FParamComparaison = nullptr;
  bool FToujoursTrie = false;
  bool FDoublonsAutorises = true;
  bool FAvecTrace = true;

 private:
  void TrierPartie(int32_t ABas, int32_t AHaut);
  void SetParamComparaisonLu(TObject* AParam);

  // A comparison parameter read from a stream: it belongs to the array.
  TObject* FParamLu = nullptr;
};

// ------------------------------------------------------------ declarations

class IInstanciateurArray : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{B9AD983F-083C-4B52-9A4A-45B3A69D1595}"_guid;
  // A new array of the class (owned by the caller).
  virtual TCustomArray* InstancierTableau(int32_t ACapacite, int32_t AIncrementTaille) = 0;

 protected:
  ~IInstanciateurArray() = default;
};

// Creates the arrays of one class; Instancier gives capacity 0 and step 100.
// Created free-when-unreferenced.
class TInstanciateurArray : public TCustomInstanciateur, public IInstanciateurArray {
  MK_CLASSE(TInstanciateurArray);

 public:
  TInstanciateurArray(TClass AClasse, TCreationArray ACreation);
  TObject* Instancier() override;
  TCustomArray* InstancierTableau(int32_t ACapacite, int32_t AIncrementTaille) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TCreationArray FCreation;
};

class IAvecMetaInfoTypeElements : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}"_guid;
  virtual void GetMetaInfoTypeElements(IPtr<IMetaInfo>& AMetaInfo) = 0;

 protected:
  ~IAvecMetaInfoTypeElements() = default;
};

class IAvecClasseArray : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}"_guid;
  // A counted reference to the array class's entry (nil when none).
  virtual void GetMetaInfoClasseArray(IPtr<IMetaInfo>& AMetaInfo) = 0;
  // Kept without a reference.
  virtual void SetMetaInfoClasseArray(IMetaInfo* AMetaInfo) = 0;

 protected:
  ~IAvecClasseArray() = default;
};

// On an array class's entry: its element type's entry, held counted. When it
// is destroyed and the element type's entry still designates the array class
// that held it, that link is cleared.
class TAvecMetaInfoTypeElements : public TObjetInterfacable, public IAvecMetaInfoTypeElements {
  MK_CLASSE(TAvecMetaInfoTypeElements);

 public:
  // AMetaInfoClasse: the entry that will hold this extension (not counted).
  TAvecMetaInfoTypeElements(const IPtr<IMetaInfo>& AMetaInfoTypeElements, IMetaInfo* AMetaInfoClasse);
  ~TAvecMetaInfoTypeElements() override;
  void GetMetaInfoTypeElements(IPtr<IMetaInfo>& AMetaInfo) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  IPtr<IMetaInfo> FMetaInfoTypeElements;
  IMetaInfo* FMetaInfoClasse;
};

// On an element type's entry: the entry of its array class, uncounted.
class TAvecClasseArray : public TObjetInterfacable, public IAvecClasseArray {
  MK_CLASSE(TAvecClasseArray);

 public:
  explicit TAvecClasseArray(IMetaInfo* AMetaInfoClasseArray);
  void GetMetaInfoClasseArray(IPtr<IMetaInfo>& AMetaInfo) override;
  void SetMetaInfoClasseArray(IMetaInfo* AMetaInfo) override;
  IMetaInfo* MetaInfoClasseArray() const { return FMetaInfoClasseArray; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  IMetaInfo* FMetaInfoClasseArray;
};

// In the body of a concrete array class T derived from Base.
#define MK_ARRAY(T, Base)                                                                   \
  MK_CLASSE(T);                                                                             \
                                                                                            \
 public:                                                                                    \
  using Base::GetMetaInfoClasse;                                                            \
  static TCustomArray* CreerTableau(int32_t ACapacite, int32_t AIncrementTaille);           \
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse();                                         \
  TCustomArray* NouvelleInstance(int32_t ACapacite, int32_t AIncrementTaille) const override

#define MK_DEFINIR_ARRAY(T, Base)                                                                     \
  MK_DEFINIR_CLASSE(T, Base, []() -> TObject* { return new T(0, 100); })                              \
  TCustomArray* T::CreerTableau(int32_t ACapacite, int32_t AIncrementTaille) {                        \
    return new T(ACapacite, AIncrementTaille);                                                        \
  }                                                                                                   \
  TCustomArray* T::NouvelleInstance(int32_t ACapacite, int32_t AIncrementTaille) const {              \
    return new T(ACapacite, AIncrementTaille);                                                        \
  }                                                                                                   \
  IPtr<IMetaInfoClasse> T::GetMetaInfoClasse() {                                                      \
    return TCustomArray::DeclarerMetaInfoArray(StaticClass(), &T::CreerTableau, &T::DeclarerMetaInfoElements); \
  }
