#pragma once
// The registry of the formatter classes of one product: the class that
// writes files of the current generation, and the classes able to read a
// file, tried in order; the first that accepts the file's first 16-bit word
// (with its extension) reads it. Each product's registry (in the data-model
// core) fills the two in Declarer; it is created with no argument, used
// through its interface and freed when unreferenced. Main thread only.
#include <vector>

#include "foundation/NetFormatter.h"

class IListeNetFormatterClass : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2010B855-F1C3-4C45-8AEF-4FFC27F847D0}"_guid;
  virtual TNetFormatterClass GetClasseCourante() = 0;
  // The class for the file's extension and network file; null when none.
  virtual TNetFormatterClass ChercherClasse(INetFichierBase* ANetFichier) = 0;
  virtual TNetFormatterClass ChercherClasse(IFormatter* AFormatter, const Chaine& AExtension) = 0;
  // 1: the version was read; -1: no class accepts the file, or the class
  // could not read its version; -2: opening or reading the file raised;
  // -3: the file does not exist. Never raises.
  virtual int32_t LireVersionFichier(const Chaine& ANomFichier, TNetFormatterClass& AClasse, TypeVersion& AVersion,
                                     TypeProduitMorvaneKelsa& AProduit) = 0;
  // The same on a formatter's stream, whose position is kept.
  virtual int32_t LireVersion(IFormatter* AFormatter, const Chaine& AExtension, TNetFormatterClass& AClasse,
                              TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) = 0;

 protected:
  ~IListeNetFormatterClass() = default;
};

class TListeNetFormatterClass : public TObjetInterfacable, public IListeNetFormatterClass {
  MK_CLASSE(TListeNetFormatterClass);

 public:
  TListeNetFormatterClass();

  TNetFormatterClass GetClasseCourante() override;
  TNetFormatterClass ChercherClasse(INetFichierBase* ANetFichier) override;
  TNetFormatterClass ChercherClasse(IFormatter* AFormatter, const Chaine& AExtension) override;
  int32_t LireVersionFichier(const Chaine& ANomFichier, TNetFormatterClass& AClasse, TypeVersion& AVersion,
                             TypeProduitMorvaneKelsa& AProduit) override;
  int32_t LireVersion(IFormatter* AFormatter, const Chaine& AExtension, TNetFormatterClass& AClasse,
                      TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override;

 protected:
  // Sets FClasseCourante and fills FClasses. A constructor cannot reach the
  // derived class's override, so it runs before the first operation.
  virtual void Declarer() = 0;
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  TNetFormatterClass FClasseCourante = nullptr;
  std::vector<TNetFormatterClass> FClasses;

 private:
  void DeclarerUneFois();
  bool FDeclare = false;
};
