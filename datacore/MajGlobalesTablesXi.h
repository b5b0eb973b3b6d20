#pragma once
// Program-wide variables that point to base objects and tables, kept up to
// date by the list of open bases: after it creates a base and before it
// frees one, it calls MettreAJour with the base number and the base object
// (nil when the base goes). A descendant declares its variables in
// DeclarerGlobales: a variable for one base number, an array of base
// objects indexed by base number, or an array of one table class's tables
// indexed by base number. Arrays grow to hold a new base number.
// Main thread only.
#include <cstdint>
#include <vector>

#include "foundation/ObjetInterfacable.h"

class TBaseXi;
class TXiClientServeur_;

class IMajGlobalesTablesXi : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D25A8E61-3F4C-4B17-8E9D-0A6C7B3F51E2}"_guid;
  // ABaseXi nil: the base of that number goes.
  virtual void MettreAJour(int32_t ANumeroBase, TBaseXi* ABaseXi) = 0;

 protected:
  ~IMajGlobalesTablesXi() = default;
};

inline constexpr int32_t cGlobaleTableauBases = -2;
inline constexpr int32_t cGlobaleTableauTables = -1;

// One declared variable or array.
struct TypeGlobaleXi {
  // A base number (0 or more), cGlobaleTableauBases or cGlobaleTableauTables.
  int32_t Infos;
  // The class of the tables, for cGlobaleTableauTables.
  TClass ClasseXi;
  // The variable or the array.
  void* Pointeur;
  // Stores an object (nil allowed) into the variable, or at a base number
  // into the array, with the variable's own type.
  void (*Affecter)(void* APointeur, int32_t ANumeroBase, TObject* AObjet);
};

// Reference counted. Made with Creer<T>(), which runs DeclarerGlobales once
// the object is complete.
class TMajGlobalesTablesXi : public TObjetInterfacable, public IMajGlobalesTablesXi {
  MK_CLASSE(TMajGlobalesTablesXi);

 public:
  template <class T, class... A>
  static IPtr<IMajGlobalesTablesXi> Creer(A&&... AArguments) {
    T* objet = new T(static_cast<A&&>(AArguments)...);
    IPtr<IMajGlobalesTablesXi> reference(objet);
    static_cast<TMajGlobalesTablesXi*>(objet)->DeclarerGlobales();
    return reference;
  }

  TMajGlobalesTablesXi() : TObjetInterfacable(true) {}

  void MettreAJour(int32_t ANumeroBase, TBaseXi* ABaseXi) override;

  // AVariable receives the base object of ANumeroBase (0 or more).
  template <class T>
  void DeclarerGlobale(int32_t ANumeroBase, T** AVariable) {
    VerifierNumeroBase(ANumeroBase);
    Ajouter({ANumeroBase, nullptr, AVariable, &AffecterVariable<T>});
  }
  // ATableau receives, at each base number, its base object.
  template <class T>
  void DeclarerTableauBases(std::vector<T*>* ATableau) {
    Ajouter({cGlobaleTableauBases, nullptr, ATableau, &AffecterTableau<T>});
  }
  // ATableau receives, at each base number, the base's table of class T.
  template <class T>
  void DeclarerTableauTables(std::vector<T*>* ATableau) {
    Ajouter({cGlobaleTableauTables, T::StaticClass(), ATableau, &AffecterTableau<T>});
  }

  const std::vector<TypeGlobaleXi>& Globales() const { return FGlobales; }

 protected:
  virtual void DeclarerGlobales() = 0;
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // An object of another type than the variable's is stored as nil.
  template <class T>
  static void AffecterVariable(void* APointeur, int32_t, TObject* AObjet) {
    *static_cast<T**>(APointeur) = dynamic_cast<T*>(AObjet);
  }
  template <class T>
  static void AffecterTableau(void* APointeur, int32_t ANumeroBase, TObject* AObjet) {
    auto& tableau = *static_cast<std::vector<T*>*>(APointeur);
    T* valeur = dynamic_cast<T*>(AObjet);
    const auto indice = static_cast<size_t>(ANumeroBase);
    if (indice >= tableau.size()) {
      if (valeur == nullptr) return;
      tableau.resize(indice + 1, nullptr);
    }
    tableau[indice] = valeur;
  }
  static void VerifierNumeroBase(int32_t ANumeroBase);
  void Ajouter(const TypeGlobaleXi& AGlobale);

  std::vector<TypeGlobaleXi> FGlobales;  // in declaration order
};
