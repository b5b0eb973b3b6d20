#include "datacore/ComportementCS.h"

#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "platform/Format.h"

MK_DEFINIR_CLASSE(TComportementCS, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TComportementSynchrone, TComportementCS, nullptr)
MK_DEFINIR_CLASSE(TComportementAsynchrone, TComportementCS, nullptr)
MK_DEFINIR_CLASSE(TComportementLocal, TComportementCS, nullptr)

namespace {

// The one instance of a behaviour class; its constructor is protected.
template <class T>
const T* InstanceComportement() {
  struct TInstance : T {};
  static const TInstance instance;
  return &instance;
}

IPtr<IResultat> ErreurComportement(const TResourceString& ATexte, const Chaine& ANomClasse) {
  return NouvelleErreur(Format(LoadResString(ATexte), {ANomClasse}));
}

}  // namespace

const TComportementSynchrone* TComportementSynchrone::Classe() { return InstanceComportement<TComportementSynchrone>(); }
const TComportementAsynchrone* TComportementAsynchrone::Classe() {
  return InstanceComportement<TComportementAsynchrone>();
}
const TComportementLocal* TComportementLocal::Classe() { return InstanceComportement<TComportementLocal>(); }

void TComportementSynchrone::Envoyer(TObject* AOrdre, IInterlocuteur* AInterlocuteur, int32_t AAutorisationsSpeciales,
                                     IPtr<IResultat>& AResultat) const {
  AResultat.reset();
  if (AInterlocuteur == nullptr) return;
  const IPtr<IComportementSynchrone> synchrone = Supports<IComportementSynchrone>(AInterlocuteur);
  auto* ordre = dynamic_cast<TOrdreReseau*>(AOrdre);
  if (!synchrone || ordre == nullptr) {
    AResultat = ErreurComportement(rsComportementNonImplemente, ClassName());
    return;
  }
  synchrone->EnvoyerSynchrone(ordre, AAutorisationsSpeciales, AResultat);
}

void TComportementAsynchrone::Envoyer(TObject* AOrdre, IInterlocuteur* AInterlocuteur, int32_t AAutorisationsSpeciales,
                                      IPtr<IResultat>& AResultat) const {
  AResultat.reset();
  if (AInterlocuteur == nullptr) return;
  const IPtr<IComportementAsynchrone> asynchrone = Supports<IComportementAsynchrone>(AInterlocuteur);
  auto* ordre = dynamic_cast<TOrdreReseau*>(AOrdre);
  if (!asynchrone || ordre == nullptr) {
    AResultat = ErreurComportement(rsComportementNonImplemente, ClassName());
    return;
  }
  asynchrone->EnvoyerAsynchrone(ordre, AAutorisationsSpeciales, AResultat);
}

void TComportementLocal::Envoyer(TObject* AOrdre, IInterlocuteur*, int32_t, IPtr<IResultat>& AResultat) const {
  AResultat.reset();
  auto* ordre = dynamic_cast<TOrdreReseau*>(AOrdre);
  if (ordre == nullptr) {
    AResultat = ErreurComportement(rsObjetNonOrdreReseau, AOrdre != nullptr ? AOrdre->ClassName() : Chaine(u"nil"));
    return;
  }
  ordre->TraiterLocalement(AResultat);
}
