#pragma once
// TObjetSerialisable: the base of the interfaced objects that travel as
// objects (results, orders, typed values): it answers the complete format and
// its class's meta-information, and its class is declared in the
// meta-information registry with instanciators, so that a reader re-creates
// an instance from the class name it reads.
//
// Each descendant puts MK_OBJET_SERIALISABLE(T, Base) in its body and
// MK_DEFINIR_OBJET_SERIALISABLE(T, Base) in its .cpp; T needs a constructor
// taking the free-when-unreferenced flag (the virtual constructor Create).
// Classes whose creation ignores the flag (the results) define theirs with
// MK_DEFINIR_OBJET_SERIALISABLE_CREATION(T, Base, <expression>) instead.
// A class is declared for reading by calling T::GetMetaInfoClasse() once at
// start; its declaration runs the nearest DeclarerInstanciateurs.
#include "foundation/FormatsSerialisation.h"
#include "foundation/Instanciateur.h"
#include "foundation/MetaInfo.h"

class TObjetSerialisable;

// The virtual constructor of a serialisable class, as a class operation.
using TCreationObjetSerialisable = TObjetSerialisable* (*)(bool ALiberationAuto);

class IInstanciateurObjetSerialisable : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A664AAF8-770B-407F-A93F-BDA33DEF5137}"_guid;
  // A new instance, free-when-unreferenced when ALiberationAuto is set (as
  // far as its class honours the flag).
  virtual TObject* InstancierAvecLiberation(bool ALiberationAuto) = 0;

 protected:
  ~IInstanciateurObjetSerialisable() = default;
};

class TObjetSerialisable : public TObjetInterfacable, public IFSComplet, public IAvecMetaInfoClasse {
  MK_CLASSE(TObjetSerialisable);

 public:
  explicit TObjetSerialisable(bool ALiberationAuto = false);

  // Nothing of its own is written or read.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // The entry of the object's own class.
  void GetMetaInfoClasse(IPtr<IMetaInfoClasse>& AMetaInfo) override;

  // Attaches two instanciators of AClasse (created with ACreation) to
  // AMetaInfo, under IInstanciateur and IInstanciateurObjetSerialisable.
  static void DeclarerInstanciateurs(TClass AClasse, TCreationObjetSerialisable ACreation,
                                     IMetaInfoClasse* AMetaInfo);
  static TObjetSerialisable* Create(bool ALiberationAuto);
  // The class's entry, given its instanciators when it has none yet.
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse();

  // Descendants elsewhere write False ahead of their own fields and read
  // that Boolean back, dropping it.
  static void EcrireFaux(IFormatter* AFormatter);
  static void LireBooleen(IFormatter* AFormatter);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // The entry of AClasse; when it has no instanciator yet, ADeclarer attaches
  // them.
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(
      TClass AClasse, TCreationObjetSerialisable ACreation,
      void (*ADeclarer)(TClass, TCreationObjetSerialisable, IMetaInfoClasse*));
};

// Creates instances of one serialisable class through its virtual
// constructor: Instancier passes False, the IInstanciateurObjetSerialisable
// method the caller's flag. Created free-when-unreferenced.
class TInstanciateurObjetSerialisable : public TCustomInstanciateur, public IInstanciateurObjetSerialisable {
  MK_CLASSE(TInstanciateurObjetSerialisable);

 public:
  TInstanciateurObjetSerialisable(TClass AClasse, TCreationObjetSerialisable ACreation);

  TObject* Instancier() override;
  TObject* InstancierAvecLiberation(bool ALiberationAuto) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TCreationObjetSerialisable FCreation;
};

// In the body of a descendant T of Base: its class reference, its virtual
// constructor and its declaration class operation.
#define MK_OBJET_SERIALISABLE(T, Base)                      \
  MK_CLASSE(T);                                             \
                                                            \
 public:                                                    \
  using Base::GetMetaInfoClasse;                            \
  static TObjetSerialisable* Create(bool ALiberationAuto);  \
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse()

// In the .cpp: AEXPRESSION builds the instance (ALiberationAuto in scope).
#define MK_DEFINIR_OBJET_SERIALISABLE_CREATION(T, Base, AEXPRESSION)                                 \
  MK_DEFINIR_CLASSE(T, Base, []() -> TObject* { return T::Create(false); })                          \
  TObjetSerialisable* T::Create([[maybe_unused]] bool ALiberationAuto) { return AEXPRESSION; }       \
  IPtr<IMetaInfoClasse> T::GetMetaInfoClasse() {                                                     \
    return TObjetSerialisable::DeclarerMetaInfoClasse(StaticClass(), &T::Create, &T::DeclarerInstanciateurs); \
  }

#define MK_DEFINIR_OBJET_SERIALISABLE(T, Base) MK_DEFINIR_OBJET_SERIALISABLE_CREATION(T, Base, new T(ALiberationAuto))
