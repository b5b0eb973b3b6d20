#pragma once
// TResultat: a result that is neither an error nor a cancellation, with its
// sub-results; the base of every result class. Results are always created
// free-when-unreferenced (the flag of the virtual constructor is ignored):
// a sub-result lives as long as a parent or a holder references it.
//
// Complete form: the number of direct sub-results (WriteInteger), then each
// written as an object. Reading keeps the sub-results that are results and
// drops any other object.
#include <vector>

#include "foundation/I_Resultat.h"
#include "foundation/ObjetSerialisable.h"

class TResultat : public TObjetSerialisable, public virtual IResultat {
  MK_OBJET_SERIALISABLE(TResultat, TObjetSerialisable);

 public:
  TResultat();

  // Empty, False and False here.
  Chaine GetMessage() override;
  bool EstErreur() override;
  bool EstAnnulation() override;
  [[noreturn]] void Lever() override;

  int32_t NombreResultats() override;
  IResultats GetResultats() override;
  IResultats GetTousLesResultats() override;
  void AjouterResultat(const IPtr<IResultat>& AResultat) override;
  void AjouterDansResultat(const IPtr<IResultat>& AParent) override;

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  std::vector<IPtr<IResultat>> FResultats;
};

// A result with a title (empty here), shown before its message by the full
// message of a tree when titles are asked for.
class TResultatAvecTitre : public TResultat, public IResultatAvecTitre {
  MK_OBJET_SERIALISABLE(TResultatAvecTitre, TResultat);

 public:
  TResultatAvecTitre() = default;

  Chaine GetTitre() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
