#pragma once
// TSerializable: a serialisable object whose content is its class's published
// properties. Each published property is one typed parameter (ParametresTypes.h)
// of the instance, created from the property's type; the complete form is
// those parameters in order, nothing else, and the property accessors read
// and write the parameters' values. The orders, commands and requests that
// travel to and from the main server derive from it: adding a field is
// declaring a published property with the next number.
//
// A descendant T of Base puts MK_SERIALIZABLE(T, Base) in its body, a
// constructor (bool ALiberationAuto), and in its .cpp
//   MK_DEFINIR_SERIALIZABLE(T, Base,
//       TInfoProprietePubliee{u"Numero", &TypeInfo_Cardinal, 0},
//       TInfoProprietePubliee{u"Libelle", &TypeInfo_String, 1});
// Its accessors call GetParametreCardinal(0), SetParametreChaine(1, ...).
// T::GetMetaInfoClasse() declares the class: its instanciators, then one
// parameter instanciator per property (IInstanciateurParametres), built once;
// a property whose type has no parameter class, or a gap in the numbers,
// raises "Les méta-informations de nom "%s" sont incomplètes ou manquantes.".
// The parameters of an instance are created when T::Create makes it, or on
// first use for an instance built directly. One thread at a time per
// instance; declarations run under the meta-information registry's lock.
#include <cstdint>
#include <vector>

#include "foundation/Parametre.h"
#include "foundation/ProprietePubliee.h"

class IInstanciateurParametres : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{AD956616-1388-44EB-856F-2999D8559100}"_guid;
  // For each property in order, a new parameter named after it.
  virtual void Instancier(TTableauParametres& AParametres) = 0;
  virtual void Ajouter(const Chaine& ANom, const IPtr<IInstanciateurParametre>& AInstanciateur) = 0;

 protected:
  ~IInstanciateurParametres() = default;
};

// The parameter instanciators of one class, in property order; created free
// when unreferenced and attached to the class's meta-information.
class TInstanciateurParametres : public TObjetInterfacable, public IInstanciateurParametres {
  MK_CLASSE(TInstanciateurParametres);

 public:
  TInstanciateurParametres();

  void Instancier(TTableauParametres& AParametres) override;
  void Ajouter(const Chaine& ANom, const IPtr<IInstanciateurParametre>& AInstanciateur) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::vector<Chaine> FNoms;
  std::vector<IPtr<IInstanciateurParametre>> FInstanciateurs;
};

class TSerializable : public TObjetSerialisable, public ITracable {
  MK_CLASSE(TSerializable);

 public:
  explicit TSerializable(bool ALiberationAuto = false);
  ~TSerializable() override;

  // Each parameter in order, through AFormat; reading fills the existing
  // parameters.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

  // The typed accessors of the published properties, by property number. A
  // parameter of another class raises EInvalidCast; a number outside the
  // list raises ERangeError.
  uint32_t GetParametreCardinal(int32_t AIndex);
  void SetParametreCardinal(int32_t AIndex, uint32_t AValeur);
  Chaine GetParametreChaine(int32_t AIndex);
  void SetParametreChaine(int32_t AIndex, const Chaine& AValeur);
  IPtr<IInterface> GetParametreInterface(int32_t AIndex);
  void SetParametreInterface(int32_t AIndex, const IPtr<IInterface>& AValeur);

  // The instance's parameters, one per published property.
  const TTableauParametres& Parametres();

  // Nothing.
  virtual Chaine TracerAttributs(TCustomTraceur* ATraceur);
  // The parameters' traces, one after the other.
  virtual Chaine TracerContenu(bool AComplet, TCustomTraceur* ATraceur);
  Chaine Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  // The Tracer text while tracing is on; empty otherwise.
  virtual Chaine ToString();

  bool GetTraceActive() const override;
  void SetTraceActive(bool AValeur) override;
  Chaine TracerContenu(TCustomTraceur* ATraceur) override;
  Chaine TracerComplement(bool AAvecDetails, TCustomTraceur* ATraceur) override;
  Chaine Description() override;

  // ---- class level

  // Declares the meta-information of the parameter classes a property type
  // can map to (TParametreCardinal ... TParametreInterface).
  static void DeclarerClassesParametres();
  // One instanciator per entry of AClasse's published properties, added to
  // AInstanciateur in order.
  static void DeclarerParametres(TClass AClasse, IInstanciateurParametres* AInstanciateur);
  // The class's entry with its instanciators and, on the first call, its
  // IInstanciateurParametres (attached only once every property has found
  // its parameter class). ADeclarerProprietes declares the class's
  // properties first.
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseSerializable(TClass AClasse,
                                                                  TCreationObjetSerialisable ACreation,
                                                                  void (*ADeclarerProprietes)());
  // TSerializable has no published property of its own.
  static void DeclarerProprietesPubliees() {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // The class's entry, declared (overridden by MK_SERIALIZABLE).
  virtual IPtr<IMetaInfoClasse> MetaInfoClasseSerializable() const;
  // Creates the parameters from the class's instanciator, once.
  void InstancierParametres();

  mutable TCustomTracable* FTracable = nullptr;
  TTableauParametres FParametres;

 private:
  TCustomParametre* Parametre(int32_t AIndex);
  TCustomTracable* Tracable() const;

  bool FParametresInstancies = false;
};

// In the body of a descendant T of Base.
#define MK_SERIALIZABLE(T, Base)                                              \
  MK_CLASSE(T);                                                               \
                                                                              \
 public:                                                                      \
  using Base::GetMetaInfoClasse;                                              \
  static TObjetSerialisable* Create(bool ALiberationAuto);                    \
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse();                           \
  static void DeclarerProprietesPubliees();                                   \
                                                                              \
 protected:                                                                   \
  IPtr<IMetaInfoClasse> MetaInfoClasseSerializable() const override;        \
                                                                              \
 public:

// In the .cpp: the class's own published properties, in declaration order
// (TInfoProprietePubliee values; none for a class that adds none).
#define MK_DEFINIR_SERIALIZABLE(T, Base, ...)                                                              \
  MK_DEFINIR_CLASSE(T, Base, []() -> TObject* { return T::Create(false); })                               \
  TObjetSerialisable* T::Create(bool ALiberationAuto) {                                                   \
    T* objet = new T(ALiberationAuto);                                                                    \
    try {                                                                                                 \
      objet->Parametres();                                                                                \
    } catch (...) {                                                                                       \
      delete objet;                                                                                       \
      throw;                                                                                              \
    }                                                                                                     \
    return objet;                                                                                         \
  }                                                                                                       \
  void T::DeclarerProprietesPubliees() {                                                                  \
    Base::DeclarerProprietesPubliees();                                                                   \
    static const TInfoProprietePubliee kProprietes[] = {TInfoProprietePubliee{} __VA_OPT__(, ) __VA_ARGS__}; \
    DeclarerInfosProprietesPubliees(StaticClass(), kProprietes + 1,                                       \
                                    static_cast<int32_t>(sizeof(kProprietes) / sizeof(kProprietes[0])) - 1); \
  }                                                                                                       \
  IPtr<IMetaInfoClasse> T::GetMetaInfoClasse() {                                                          \
    return TSerializable::DeclarerMetaInfoClasseSerializable(StaticClass(), &T::Create,                   \
                                                             &T::DeclarerProprietesPubliees);             \
  }                                                                                                       \
  IPtr<IMetaInfoClasse> T::MetaInfoClasseSerializable() const { return T::GetMetaInfoClasse(); }
