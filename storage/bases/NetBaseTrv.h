#pragma once
// TNetBaseTrv: the stored school base. It knows every stored table and
// parameter group of a school base, the file each table lives in and the
// order they are declared in. Each time the data version is set, it declares
// the parameter block with its 21 groups, then runs every table instanciator
// in a fixed order, so that each table's stored form is chosen for the
// product and version of the base. Old grades bases (below 11) keep each
// table in a file of its own, named by the table's extension; every other
// base keeps all of them in its single file.
#include <array>
#include <cstdint>

#include "datacore/NetBaseMonoFichier.h"
#include "datacore/TypeEvenementNetBase.h"

class TBaseXiTrv;
class TNetDonneeParametresBaseTrv;

class TNetBaseTrv : public TNetBaseMonoFichier {
  MK_CLASSE(TNetBaseTrv);

 public:
  // The table instanciators the base runs, in their fixed order.
  static constexpr int32_t cNbInstanciateurs = 344;
  // The extensions of the per-table files of a grades base of version 10.0,
  // in the order of their files; the first is the main file's.
  static constexpr int32_t cNbExtensionsOrdonnees = 175;

  // A single-file base written and read with the binary formatter; the other
  // arguments are TNetBaseMonoFichier's. ABaseXi must be a school base object.
  TNetBaseTrv(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
              TNetFichierParametresClass AClasseFichierParametres, TMulticastEventsManager* AEvenementsProgramme,
              IInterface* AInstanciateurBase, uint32_t AOperationsInitiales, TBaseXi* ABaseXi);
  ~TNetBaseTrv() override;

  // The inherited attachment, then the object is kept as a school base
  // object: any other class raises EInvalidCast.
  void SetBaseXi(TBaseXi* ABaseXi) override;
  // The parameters (DeclarerParametres), then every table instanciator in
  // order; a grades base of version 10.0 then puts its files in order.
  void RecenserNetXi() override;
  // Registers the stored table in the file NomFichierTable gives.
  TNetXi* AjouterNetXi(TNetXiClass AClasseNetXi, TClass AClasseTable, TOpenArray<uint8_t> ANumerosVersion,
                       const Chaine& AExtension, const Chaine& ANom) override;

  // The file of a table registered with AExtension: that extension in a
  // grades base below 11 that is not a teacher's grade-book base (a file of
  // its own), the single file's otherwise or when AExtension is empty.
  Chaine NomFichierTable(const Chaine& AExtension);
  // Each file named in the ordered list of extensions moves just after the
  // file of the nearest extension before it in the list that has a file, or
  // to the first place when none has; files the list does not name follow,
  // in their own order.
  void OrdonnerFichiers();

  TBaseXiTrv* GetBaseXiTrv() const { return FBaseXiTrv; }
  // The stored parameter block of the last declaration (held by the base).
  TNetDonneeParametresBaseTrv* GetNetParametres() const { return FNetParametres; }
  // What the instanciator of rank ARang (from 0, in the fixed order)
  // returned at the last declaration; nil for a table without a stored form
  // or a rank out of range.
  TNetXi* GetNetXiInstancie(int32_t ARang) const;

  // The extension of rank ARang (from 0) in the order of the files.
  static const char16_t* ExtensionOrdonnee(int32_t ARang);

 protected:
  // Creates the stored parameter block, attaches it to the single file and
  // creates its 21 groups over the blocks of the school base object.
  virtual void DeclarerParametres();

 private:
  // Moves the file of AExtension to the first place, the others keeping
  // their order.
  void DeplacerFichierEnTete(const Chaine& AExtension);
  // A new file name is handed to the external-files register, which derives
  // its folders from it; not for a copy of the base.
  void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);

  TBaseXiTrv* FBaseXiTrv = nullptr;
  TNetDonneeParametresBaseTrv* FNetParametres = nullptr;
  std::array<TNetXi*, cNbInstanciateurs> FNetXiInstancies{};
  bool FAbonne = false;
};
