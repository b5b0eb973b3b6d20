#pragma once
// Named parameters: a value of one basic type (MethodesTypes.h) with a name,
// so that sets of heterogeneous values travel and are looked up by name (the
// numbered operations of the parameter blocks, the published properties of
// the orders, the elements of the serialisable arrays).
//
// Main entry points:
// - ICustomParametre (GetNom, GetObjet) and TCustomParametre, the base of
//   every parameter class: the complete form (Serialiser/Deserialiser:
//   version byte 0, name, ownership flag, label, value), the element form
//   (SerialiserValeur/DeserialiserValeur: the value alone, IFSElements),
//   Assigner, the traces, and the class's meta-information
//   (GetMetaInfoClasse, which also links the class to its value type);
// - the parameter classes, one per value type (ParametresTypes.h);
// - IInstanciateurParametre / TInstanciateurParametre, the factory of one
//   parameter class, found on the class's meta-information;
// - IAvecMetaInfoTypeDonnee and IAvecClasseParametre, the extensions that
//   link a parameter class's meta-information and its value type's, both
//   ways (the first parameter class declared for a type stays its class).
//
// A parameter is created free-when-unreferenced and held through
// ICustomParametre. Parameters are used by one thread at a time; the
// declarations run under the meta-information registry's lock.
//
// A parameter class T derived from Base puts MK_PARAMETRE(T, Base) in its
// body and MK_DEFINIR_PARAMETRE(T, Base, TMethodesX) in its .cpp; it needs the
// constructors (bool ALiberationAuto) and (const Chaine& ANom, bool
// ALiberationAuto).
#include <cstdint>

#include "foundation/ObjetSerialisable.h"
#include "foundation/Trace.h"

class TCustomParametre;

class ICustomParametre : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}"_guid;
  virtual Chaine GetNom() = 0;
  // The implementing object.
  virtual TCustomParametre* GetObjet() = 0;

 protected:
  ~ICustomParametre() = default;
};

// Parameters in order (the arguments of an operation, the parameters of a
// published-property object).
using TTableauParametres = TDynArray<IPtr<ICustomParametre>>;

// The virtual constructor by name of a parameter class (value at the type's
// zero, FLibererValeur false, FEtiquette 0).
using TCreationParametre = TCustomParametre* (*)(const Chaine& ANom, bool ALiberationAuto);
// The meta-information of a parameter class's value type.
using TDeclarationMetaInfoTypeDonnee = IPtr<IMetaInfo> (*)();

class TCustomParametre : public TObjetSerialisable, public ICustomParametre, public IFSElements, public ITracable {
  MK_CLASSE(TCustomParametre);

 public:
  explicit TCustomParametre(bool ALiberationAuto = false);
  TCustomParametre(const Chaine& ANom, bool ALiberationAuto);
  ~TCustomParametre() override;

  // ICustomParametre.
  Chaine GetNom() override;
  TCustomParametre* GetObjet() override;

  // The complete form: WriteByte(0), WriteString(name), WriteBoolean(owning),
  // WriteInteger(label), then the value (SerialiserValeur). Reading ignores
  // the version byte and replaces name, flag, label and value.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // The element form: the value alone.
  void Serialiser(IFormatter* AFormatter, const TFSElements* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSElements* AFormat) override;

  // The value alone; abstract here.
  virtual void SerialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  virtual void DeserialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);

  // Copies the name and the ownership flag; each class then copies the value
  // after checking that ASource is of its own class (EInvalidCast otherwise,
  // name and flag already copied). The label is not copied.
  virtual void Assigner(TCustomParametre* ASource);

  // The trace of the value (empty here).
  virtual Chaine TracerAttributs(TCustomTraceur* ATraceur);
  // Empty.
  virtual Chaine TracerContenu(bool AComplet, TCustomTraceur* ATraceur);
  // Nothing while tracing is off; otherwise a "classe" paragraph titled with
  // the class name holding TracerAttributs and TracerContenu one level deeper,
  // on ATraceur or the default traceur.
  Chaine Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  // Tracer (false, default traceur) while tracing is on; empty otherwise.
  virtual Chaine TracerDefaut();

  // ITracable: the active flag is kept by FTracable (created on first use);
  // TracerContenu (traceur) answers TracerAttributs, TracerComplement answers
  // TracerContenu, Description answers TracerDefaut.
  bool GetTraceActive() const override;
  void SetTraceActive(bool AValeur) override;
  Chaine TracerContenu(TCustomTraceur* ATraceur) override;
  Chaine TracerComplement(bool AAvecDetails, TCustomTraceur* ATraceur) override;
  Chaine Description() override;

  const Chaine& Nom() const { return FNom; }
  void SetNom(const Chaine& ANom) { FNom = ANom; }
  bool LibererValeur() const { return FLibererValeur; }
  void SetLibererValeur(bool AValeur) { FLibererValeur = AValeur; }
  int32_t Etiquette() const { return FEtiquette; }
  void SetEtiquette(int32_t AValeur) { FEtiquette = AValeur; }

  // ---- class level

  // The entry of a parameter class: when it has no instanciator yet, a
  // TInstanciateurParametre under IInstanciateur and another under
  // IInstanciateurParametre; when it has no IAvecMetaInfoTypeDonnee yet, the
  // links with its value type's entry (LierMetaInfoTypeDonnee). Takes the
  // registry's lock.
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseParametre(TClass AClasse, TCreationParametre ACreation,
                                                               TDeclarationMetaInfoTypeDonnee ADeclarer);
  static void DeclarerInstanciateurs(TClass AClasse, TCreationParametre ACreation, IMetaInfoClasse* AMetaInfo);
  // Adds to AMetaInfoClasse a TAvecMetaInfoTypeDonnee holding
  // AMetaInfoTypeDonnee and, when the value type has no parameter class yet,
  // adds to AMetaInfoTypeDonnee a TAvecClasseParametre designating
  // AMetaInfoClasse. Nothing when AMetaInfoClasse already has its link.
  static void LierMetaInfoTypeDonnee(IMetaInfo* AMetaInfoClasse, const IPtr<IMetaInfo>& AMetaInfoTypeDonnee);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // Holds the trace flag; created on first use, owned.
  mutable TCustomTracable* FTracable = nullptr;
  Chaine FNom;
  bool FLibererValeur = false;
  int32_t FEtiquette = 0;

 private:
  TCustomTracable* Tracable() const;
};

class IInstanciateurParametre : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{B69D7FFA-9184-4D80-A2AE-8C2B59264A76}"_guid;
  // A new parameter of the class named ANom (free-when-unreferenced).
  virtual void InstancierParametre(const Chaine& ANom, IPtr<ICustomParametre>& AParametre) = 0;

 protected:
  ~IInstanciateurParametre() = default;
};

// The factory of one parameter class; created free-when-unreferenced.
class TInstanciateurParametre : public TCustomInstanciateur, public IInstanciateurParametre {
  MK_CLASSE(TInstanciateurParametre);

 public:
  TInstanciateurParametre(TClass AClasse, TCreationParametre ACreation);

  // A parameter with an empty name, free-when-unreferenced.
  TObject* Instancier() override;
  void InstancierParametre(const Chaine& ANom, IPtr<ICustomParametre>& AParametre) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TCreationParametre FCreation;
};

class IAvecMetaInfoTypeDonnee : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{562E19EB-E9DE-4043-8C4C-C79148289B61}"_guid;
  virtual void GetMetaInfoTypeDonnee(IPtr<IMetaInfo>& AMetaInfo) = 0;
  virtual void SetMetaInfoTypeDonnee(const IPtr<IMetaInfo>& AMetaInfo) = 0;

 protected:
  ~IAvecMetaInfoTypeDonnee() = default;
};

class IAvecClasseParametre : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}"_guid;
  // A counted reference to the parameter class's entry (nil when none).
  virtual void GetMetaInfoClasseParametre(IPtr<IMetaInfo>& AMetaInfo) = 0;
  // Kept without a reference.
  virtual void SetMetaInfoClasseParametre(IMetaInfo* AMetaInfo) = 0;
  // Does nothing.
  virtual void ConfirmerClasseParametre(TClass AClasse) = 0;

 protected:
  ~IAvecClasseParametre() = default;
};

// On a parameter class's entry: its value type's entry, held counted. When it
// is destroyed and the value type's reverse link designates the entry that
// held it, that link is cleared.
class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public IAvecMetaInfoTypeDonnee {
  MK_CLASSE(TAvecMetaInfoTypeDonnee);

 public:
  // AMetaInfoClasse: the entry that will hold this extension (not counted).
  TAvecMetaInfoTypeDonnee(const IPtr<IMetaInfo>& AMetaInfoTypeDonnee, IMetaInfo* AMetaInfoClasse);
  ~TAvecMetaInfoTypeDonnee() override;

  void GetMetaInfoTypeDonnee(IPtr<IMetaInfo>& AMetaInfo) override;
  void SetMetaInfoTypeDonnee(const IPtr<IMetaInfo>& AMetaInfo) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  IPtr<IMetaInfo> FMetaInfoTypeDonnee;
  IMetaInfo* FMetaInfoClasse;
};

// On a value type's entry: its parameter class's entry, held uncounted.
class TAvecClasseParametre : public TObjetInterfacable, public IAvecClasseParametre {
  MK_CLASSE(TAvecClasseParametre);

 public:
  explicit TAvecClasseParametre(IMetaInfo* AMetaInfoClasseParametre);

  void GetMetaInfoClasseParametre(IPtr<IMetaInfo>& AMetaInfo) override;
  void SetMetaInfoClasseParametre(IMetaInfo* AMetaInfo) override;
  void ConfirmerClasseParametre(TClass AClasse) override;

  // The entry designated, uncounted.
  IMetaInfo* MetaInfoClasseParametre() const { return FMetaInfoClasseParametre; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  IMetaInfo* FMetaInfoClasseParametre;
};

// In the body of a parameter class T derived from Base: its class reference,
// its virtual constructors (Create(bool), CreerParNom) and its class-level
// declarations.
#define MK_PARAMETRE(T, Base)                                                     \
  MK_CLASSE(T);                                                                   \
                                                                                  \
 public:                                                                          \
  using Base::GetMetaInfoClasse;                                                  \
  static TObjetSerialisable* Create(bool ALiberationAuto);                        \
  static TCustomParametre* CreerParNom(const Chaine& ANom, bool ALiberationAuto); \
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse();                               \
  static IPtr<IMetaInfo> DeclarerMetaInfoTypeDonnee()

// In the .cpp; TMETHODES is the methods class of the value type.
#define MK_DEFINIR_PARAMETRE(T, Base, TMETHODES)                                                             \
  MK_DEFINIR_CLASSE(T, Base, []() -> TObject* { return new T(false); })                                     \
  TObjetSerialisable* T::Create(bool ALiberationAuto) { return new T(ALiberationAuto); }                    \
  TCustomParametre* T::CreerParNom(const Chaine& ANom, bool ALiberationAuto) {                              \
    return new T(ANom, ALiberationAuto);                                                                    \
  }                                                                                                         \
  IPtr<IMetaInfo> T::DeclarerMetaInfoTypeDonnee() { return TMETHODES::DeclarerMetaInfo(); }                 \
  IPtr<IMetaInfoClasse> T::GetMetaInfoClasse() {                                                            \
    return TCustomParametre::DeclarerMetaInfoClasseParametre(StaticClass(), &T::CreerParNom,                \
                                                             &T::DeclarerMetaInfoTypeDonnee);               \
  }
