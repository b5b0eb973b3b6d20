#pragma once
// Results: how base operations report expected refusals. A result holds a
// message and sub-results (a tree), says whether it is an error or a
// cancellation, and raises itself as an exception (EResultat, or
// EResultatAnnulation for a cancellation). Results travel inside replies of
// the link as serialisable objects (Resultat.h, Erreur.h).
#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

class IResultat;
// An array of results, in order.
using IResultats = TDynArray<IPtr<IResultat>>;

class IResultat : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{AC15BF1D-9D54-4066-8558-52E28EF62EC8}"_guid;
  virtual Chaine GetMessage() = 0;
  virtual bool EstErreur() = 0;
  virtual bool EstAnnulation() = 0;
  virtual int32_t NombreResultats() = 0;
  // The direct sub-results, in insertion order.
  virtual IResultats GetResultats() = 0;
  // Every sub-result, depth first, each parent before its children.
  virtual IResultats GetTousLesResultats() = 0;
  // Raises EResultatAnnulation when this is a cancellation, EResultat
  // otherwise (a result that is not an error can be raised as well).
  [[noreturn]] virtual void Lever() = 0;
  // Nil is ignored.
  virtual void AjouterResultat(const IPtr<IResultat>& AResultat) = 0;
  // Adds this result to AParent, when there is one.
  virtual void AjouterDansResultat(const IPtr<IResultat>& AParent) = 0;

 protected:
  ~IResultat() = default;
};

class IResultatAvecTitre : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}"_guid;
  virtual Chaine GetTitre() = 0;

 protected:
  ~IResultatAvecTitre() = default;
};

class IErreur : public virtual IResultat {
 public:
  static constexpr TGUID IID = "{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}"_guid;
  // Adds this error to AParent; a nil AParent first becomes a new error
  // whose message is ATitreParent.
  virtual void AjouterDansErreur(IPtr<IResultat>& AParent, const Chaine& ATitreParent) = 0;

 protected:
  ~IErreur() = default;
};

namespace I_Resultat {
// The message of AResultat, then for each of its sub-results (depth first)
// ASeparateur, its title and a line break when AAvecTitres is set and it has
// a title interface, and its message.
void MessageComplet(const IPtr<IResultat>& AResultat, bool AAvecTitres, ChaineVue ASeparateur, Chaine& ATexte);
}  // namespace I_Resultat
