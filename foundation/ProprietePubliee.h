#pragma once
// The published properties of a class as a list of entries: name, type name
// (in capitals), type kind and, for a class-typed property, its class, in the
// order of the properties' numbers (a gap in the numbers leaves an empty
// entry). The published-property objects (Serializable.h) build their typed
// parameters from it. Entries trace themselves (ITracable).
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Trace.h"
#include "platform/InfosProprietesPubliees.h"

class TProprietePubliee : public TObjetInterfacable, public ITracable {
  MK_CLASSE(TProprietePubliee);

 public:
  // An empty entry: no name, no type name, kind tkUnknown, the root class,
  // not stored.
  TProprietePubliee();
  ~TProprietePubliee() override;

  // (Re)initialises the entry.
  virtual void Create(TClass AClasseParente, bool AStockee, TClass AClasse, TTypeKind AType,
                      const Chaine& ANomDuType, const Chaine& ALibelle);
  // From a property's description: its name, its type's name in capitals, its
  // kind, its class for a class type (the root class otherwise) and its stored
  // specifier.
  virtual void CreateDepuisInfo(TClass AClasseParente, const TInfoProprietePubliee& AInfo);
  // "Libelle", "NomDuType", "Type" (the kind's name) and, for a class-typed
  // entry, "Classe".
  virtual Chaine TracerAttributs(TCustomTraceur* ATraceur);
  // Empty.
  virtual Chaine TracerContenu(bool AComplet, TCustomTraceur* ATraceur);
  // Nothing while tracing is off; otherwise a "classe" paragraph with the
  // attributes and the content one level deeper (the default traceur when
  // ATraceur is nil).
  Chaine Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  // The Tracer text while tracing is on; empty otherwise.
  virtual Chaine ToString();
  // "NULL" for nil.
  static Chaine ToString(TProprietePubliee* AEntree);

  // ITracable: the flag is kept by a companion created on first use.
  bool GetTraceActive() const override;
  void SetTraceActive(bool AValeur) override;
  Chaine TracerContenu(TCustomTraceur* ATraceur) override;
  Chaine TracerComplement(bool AAvecDetails, TCustomTraceur* ATraceur) override;
  Chaine Description() override;

  TClass ClasseParente() const { return FClasseParente; }
  const Chaine& Libelle() const { return FLibelle; }
  const Chaine& NomDuType() const { return FNomDuType; }
  TTypeKind Type() const { return FType; }
  TClass Classe() const { return FClasse; }
  bool Stockee() const { return FStockee; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  mutable TCustomTracable* FTracable = nullptr;
  TClass FClasseParente = nullptr;
  Chaine FLibelle;
  Chaine FNomDuType;
  TTypeKind FType = tkUnknown;
  TClass FClasse;
  bool FStockee = false;

 private:
  TCustomTracable* Tracable() const;
};

// The class of the entries a list creates, as a creation function.
using TypeClasseProprietePubliee = TProprietePubliee* (*)();

// Owns its entries.
class TListeProprietesPubliees : public TObject {
  MK_CLASSE(TListeProprietesPubliees);

 public:
  // The entries of AClasseParente's published properties (none for nil):
  // each property at the position of its number, empty entries filling the
  // gaps, a property without a number at the next position. AClasseElements
  // creates the entries (TProprietePubliee when nil).
  explicit TListeProprietesPubliees(TClass AClasseParente, TypeClasseProprietePubliee AClasseElements = nullptr);
  TListeProprietesPubliees(const TListeProprietesPubliees&) = delete;
  TListeProprietesPubliees& operator=(const TListeProprietesPubliees&) = delete;

  // Appends an empty entry; answers its position.
  int32_t AjouterProprieteVide();

  int32_t Count() const { return static_cast<int32_t>(FElements.size()); }
  TProprietePubliee* Items(int32_t AIndex) const { return FElements.at(static_cast<size_t>(AIndex)).get(); }
  TClass ClasseParente() const { return FClasseParente; }

 private:
  TProprietePubliee* NouvelleEntree() const;

  TClass FClasseParente;
  TypeClasseProprietePubliee FClasseElements;
  std::vector<std::unique_ptr<TProprietePubliee>> FElements;
};
