#pragma once
// TXiClientServeur<T>: the client/server table of records T on which every
// table of the school layer is built: the typed operations of XiType.h over
// TXiClientServeur_, its cursor with a window of type T, and its ident index.
//   class TXiCivilite_Base : public TXiClientServeur<TypeCivilite> {
//    public:
//     TXiCivilite_Base() { FIndexNom = DeclarerIndex(true, {u"Nom"}); }
//     TIndexComparaison<TypeCivilite>* FIndexNom;
//   };
#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "datacore/XiType.h"

template <class T>
class TXiClientServeur : public TOperationsXiTypees<T, TXiClientServeur_> {
 public:
  static TClass StaticClass() {
    static const Chaine nom = u"TXiClientServeur<" + Chaine(TypeInfoArticle<T>->Nom) + u">";
    static const TClassInfo info{nom.c_str(), TXiClientServeur_::StaticClass(), nullptr};
    return &info;
  }
  TClass ClassType() const override { return StaticClass(); }

  // AModeIdent: see TXiClientServeur_.
  explicit TXiClientServeur(TypeModeIndexation AModeIdent = modeUnique)
      : TOperationsXiTypees<T, TXiClientServeur_>(TArticle<T>::Classe(), AModeIdent) {
    this->CreerCurseurs();
  }

  TGestionCourant_* CreerGestionCourant(int32_t ASlot) override { return new TGestionCourant<T>(this, ASlot); }
  // The calling thread's cursor.
  TGestionCourant<T>* GestionCourant() const { return static_cast<TGestionCourant<T>*>(TXiCourant::GestionCourant()); }

  TXiClientServeur_* CreerTableSimilaire() const override { return new TXiClientServeur<T>(this->ModeIndexationIdent()); }
};
