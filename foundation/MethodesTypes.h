#pragma once
// The methods classes of the basic value types: for each type, class-level
// operations that empty a value (Vider), test it for null (EstValeurNulle),
// compare two values (Comparer), write its trace (Tracer), write it through a
// formatter (Serialiser) and read it back (Deserialiser), and the type's
// meta-information (DeclarerMetaInfo). They are the element operations of
// the serialisable arrays and of the named parameters (Parametre.h).
//
//   TMethodesBooleen    Boolean        "BOOLEAN"
//   TMethodesCardinal   uint32_t       "CARDINAL" ("LONGWORD", "LONGCARD", "UINT32")
//   TMethodesDateTime   TDateTime      "TDateTime"
//   TMethodesInt64      int64_t        "INT64"
//   TMethodesTypeDomaine TypeDomaine   "TypeDomaine"
//   TMethodesInteger    int32_t        "INTEGER" ("LONGINT")
//   TMethodesReal       double         "REAL" ("DOUBLE")
//   TMethodesString     Chaine         "STRING"
//   TMethodesDuree      TypeDuree      "TypeDuree"
//   TMethodesInterface  IPtr<IInterface> "IINTERFACE"
//   TMethodesObject     TObject*       the entry of the class TObject
//   TMethodesSingle     float          "SINGLE" (travels as a double)
//
// Every comparison answers -1, 0 or 1; AMode 1 reverses the natural order
// (durations and comparable objects excepted: they pass the mode on or
// ignore it); AParam is passed through for callers that sort with a context.
// Each class has `using TValeur = ...` so that templates can take a methods
// class as their parameter. The operations read and write their arguments
// only; DeclarerMetaInfo takes the meta-information registry's lock.
#include <cstdint>

#include "foundation/Comparable.h"
#include "foundation/Domaine.h"
#include "foundation/Duree.h"
#include "foundation/Formatter.h"
#include "foundation/MetaInfo.h"
#include "platform/Boolean.h"
#include "platform/ErreursClasses.h"

class TCustomTraceur;

// The root of the methods classes; used as a class only.
class TCustomMethodes {
 public:
  TCustomMethodes() = delete;
};

// The intermediate class of the Boolean, Cardinal and date-time methods: the
// zero of the type as the empty value, never null; the other operations are
// left to the derived class (abstract-call error here).
template <class T>
class TMethodes : public TCustomMethodes {
 public:
  using TValeur = T;

  static IPtr<IMetaInfo> DeclarerMetaInfo() { LeverErreurAbstraite(); }
  static void Vider(T& AValeur, bool /*ALiberer*/) { AValeur = T{}; }
  static bool EstValeurNulle(const T& /*AValeur*/) { return false; }
  static TypeResultatComparaison Comparer(const T&, const T&, int32_t, TObject*) { LeverErreurAbstraite(); }
  static Chaine Tracer(const T&, bool, TCustomTraceur*) { LeverErreurAbstraite(); }
  static void Serialiser(const T&, IFormatter*, TypeClasseFormatSerialisation) { LeverErreurAbstraite(); }
  static T Deserialiser(IFormatter*, TypeClasseFormatSerialisation) { LeverErreurAbstraite(); }
};

class TMethodesBooleen : public TMethodes<Boolean> {
 public:
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  // False before true (the bytes compared).
  static TypeResultatComparaison Comparer(const Boolean& AValeur1, const Boolean& AValeur2, int32_t AMode,
                                          TObject* AParam);
  static Chaine Tracer(const Boolean& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const Boolean& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static Boolean Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

class TMethodesCardinal : public TMethodes<uint32_t> {
 public:
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static TypeResultatComparaison Comparer(const uint32_t& AValeur1, const uint32_t& AValeur2, int32_t AMode,
                                          TObject* AParam);
  static Chaine Tracer(const uint32_t& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const uint32_t& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static uint32_t Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

class TMethodesDateTime : public TMethodes<TDateTime> {
 public:
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  // NaN.
  static bool EstValeurNulle(const TDateTime& AValeur);
  // Equal within max(1e-12, 1e-12 x the smaller magnitude).
  static TypeResultatComparaison Comparer(const TDateTime& AValeur1, const TDateTime& AValeur2, int32_t AMode,
                                          TObject* AParam);
  // Date and time in the program's format settings.
  static Chaine Tracer(const TDateTime& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const TDateTime& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static TDateTime Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

class TMethodesInt64 : public TCustomMethodes {
 public:
  using TValeur = int64_t;
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static void Vider(int64_t& AValeur, bool ALiberer);
  static bool EstValeurNulle(const int64_t& AValeur);
  static TypeResultatComparaison Comparer(const int64_t& AValeur1, const int64_t& AValeur2, int32_t AMode,
                                          TObject* AParam);
  static Chaine Tracer(const int64_t& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const int64_t& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static int64_t Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

class TMethodesTypeDomaine : public TCustomMethodes {
 public:
  using TValeur = TypeDomaine;
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static void Vider(TypeDomaine& AValeur, bool ALiberer);
  // Equal to the empty set on weeks 1 to 52.
  static bool EstValeurNulle(const TypeDomaine& AValeur);
  // The 8-byte images as signed integers, compared and negated: the set whose
  // highest differing week is later comes first.
  static TypeResultatComparaison Comparer(const TypeDomaine& AValeur1, const TypeDomaine& AValeur2, int32_t AMode,
                                          TObject* AParam);
  // The short form "[1..3,5]".
  static Chaine Tracer(const TypeDomaine& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  // The image as one 64-bit integer.
  static void Serialiser(const TypeDomaine& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static TypeDomaine Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

class TMethodesInteger : public TCustomMethodes {
 public:
  using TValeur = int32_t;
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static void Vider(int32_t& AValeur, bool ALiberer);
  static bool EstValeurNulle(const int32_t& AValeur);
  static TypeResultatComparaison Comparer(const int32_t& AValeur1, const int32_t& AValeur2, int32_t AMode,
                                          TObject* AParam);
  static Chaine Tracer(const int32_t& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const int32_t& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static int32_t Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

class TMethodesReal : public TCustomMethodes {
 public:
  using TValeur = double;
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static void Vider(double& AValeur, bool ALiberer);
  // NaN.
  static bool EstValeurNulle(const double& AValeur);
  // Equal within max(1e-12, 1e-12 x the smaller magnitude).
  static TypeResultatComparaison Comparer(const double& AValeur1, const double& AValeur2, int32_t AMode,
                                          TObject* AParam);
  // General float format, 15 significant digits.
  static Chaine Tracer(const double& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const double& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static double Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

class TMethodesString : public TCustomMethodes {
 public:
  using TValeur = Chaine;
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static void Vider(Chaine& AValeur, bool ALiberer);
  // The empty string.
  static bool EstValeurNulle(const Chaine& AValeur);
  // Case-insensitive, in the user's locale.
  static TypeResultatComparaison Comparer(const Chaine& AValeur1, const Chaine& AValeur2, int32_t AMode,
                                          TObject* AParam);
  static Chaine Tracer(const Chaine& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const Chaine& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static Chaine Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

class TMethodesDuree : public TCustomMethodes {
 public:
  using TValeur = TypeDuree;
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static void Vider(TypeDuree& AValeur, bool ALiberer);
  // NaN.
  static bool EstValeurNulle(const TypeDuree& AValeur);
  // The tolerant comparison of durations; AMode and AParam are ignored.
  static TypeResultatComparaison Comparer(const TypeDuree& AValeur1, const TypeDuree& AValeur2, int32_t AMode,
                                          TObject* AParam);
  // The debugging text ("1.5 soit 1 jour 12 heures").
  static Chaine Tracer(const TypeDuree& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  // The days as a double.
  static void Serialiser(const TypeDuree& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static TypeDuree Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

class TMethodesInterface : public TCustomMethodes {
 public:
  using TValeur = IPtr<IInterface>;
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  // Releases the reference.
  static void Vider(IPtr<IInterface>& AValeur, bool ALiberer);
  static bool EstValeurNulle(const IPtr<IInterface>& AValeur);
  // By address.
  static TypeResultatComparaison Comparer(const IPtr<IInterface>& AValeur1, const IPtr<IInterface>& AValeur2,
                                          int32_t AMode, TObject* AParam);
  static Chaine Tracer(const IPtr<IInterface>& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  // The formatter's object write and read in AFormat (class name, then body).
  static void Serialiser(const IPtr<IInterface>& AValeur, IFormatter* AFormateur,
                         TypeClasseFormatSerialisation AFormat);
  static IPtr<IInterface> Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

class TMethodesObject : public TCustomMethodes {
 public:
  using TValeur = TObject*;
  // The entry of the class TObject.
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  // Frees the object first when ALiberer.
  static void Vider(TObject*& AValeur, bool ALiberer);
  static bool EstValeurNulle(TObject* const& AValeur);
  // TCustomComparable::Comparer.
  static TypeResultatComparaison Comparer(TObject* const& AValeur1, TObject* const& AValeur2, int32_t AMode,
                                          TObject* AParam);
  static Chaine Tracer(TObject* const& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  // The formatter's object write and read in AFormat; the object read
  // belongs to the caller.
  static void Serialiser(TObject* const& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static TObject* Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

class TMethodesSingle : public TCustomMethodes {
 public:
  using TValeur = float;
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static void Vider(float& AValeur, bool ALiberer);
  // NaN.
  static bool EstValeurNulle(const float& AValeur);
  // Equal within max(1e-4, 1e-4 x the smaller magnitude).
  static TypeResultatComparaison Comparer(const float& AValeur1, const float& AValeur2, int32_t AMode,
                                          TObject* AParam);
  static Chaine Tracer(const float& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  // Written as a double, narrowed on reading.
  static void Serialiser(const float& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static float Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};
