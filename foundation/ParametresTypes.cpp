#include "foundation/ParametresTypes.h"

#include <type_traits>

#include "platform/ErreursClasses.h"

namespace {

template <class TValeur>
constexpr bool kEstObjet = std::is_same_v<TValeur, TObject*>;

}  // namespace

template <class TMETHODES>
TParametreValeur<TMETHODES>::TParametreValeur(bool ALiberationAuto) : TCustomParametre(ALiberationAuto) {}

template <class TMETHODES>
TParametreValeur<TMETHODES>::TParametreValeur(const Chaine& ANom, bool ALiberationAuto)
    : TCustomParametre(ANom, ALiberationAuto) {}

template <class TMETHODES>
TParametreValeur<TMETHODES>::~TParametreValeur() {
  TMETHODES::Vider(FValeur, FLibererValeur);
}

template <class TMETHODES>
void TParametreValeur<TMETHODES>::SetValeur(const TValeur& AValeur) {
  if constexpr (kEstObjet<TValeur>) {
    // The object the parameter already holds is not freed by being set again.
    if (AValeur == FValeur) return;
  }
  TMETHODES::Vider(FValeur, FLibererValeur);
  FValeur = AValeur;
}

template <class TMETHODES>
void TParametreValeur<TMETHODES>::SerialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TMETHODES::Serialiser(FValeur, AFormateur, AFormat);
}

template <class TMETHODES>
void TParametreValeur<TMETHODES>::DeserialiserValeur(IFormatter* AFormateur,
                                                     TypeClasseFormatSerialisation AFormat) {
  TValeur valeur = TMETHODES::Deserialiser(AFormateur, AFormat);
  if constexpr (kEstObjet<TValeur>) {
    // The object replaced is freed when it was owned; the object read was
    // created by the read and nobody else holds it.
    if (valeur != FValeur) TMETHODES::Vider(FValeur, FLibererValeur);
    FValeur = valeur;
    FLibererValeur = FValeur != nullptr;
  } else {
    FValeur = std::move(valeur);
  }
}

template <class TMETHODES>
void TParametreValeur<TMETHODES>::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TCustomParametre::Deserialiser(AFormatter, AFormat);
  if constexpr (kEstObjet<TValeur>) {
    if (FValeur != nullptr) FLibererValeur = true;
  }
}

template <class TMETHODES>
void TParametreValeur<TMETHODES>::Assigner(TCustomParametre* ASource) {
  const bool libererAvant = FLibererValeur;
  TCustomParametre::Assigner(ASource);
  auto* source = TranstyperObjet<TParametreValeur>(ASource);
  if (source == this) {
    FLibererValeur = libererAvant;
    return;
  }
  if constexpr (kEstObjet<TValeur>) {
    if (source->FValeur != FValeur) TMETHODES::Vider(FValeur, libererAvant);
    FValeur = source->FValeur;
    // One owner per object: the source keeps it.
    FLibererValeur = false;
  } else {
    FValeur = source->FValeur;
  }
}

template <class TMETHODES>
Chaine TParametreValeur<TMETHODES>::TracerAttributs(TCustomTraceur* ATraceur) {
  return TMETHODES::Tracer(FValeur, false, ATraceur);
}

template class TParametreValeur<TMethodesBooleen>;
template class TParametreValeur<TMethodesCardinal>;
template class TParametreValeur<TMethodesDateTime>;
template class TParametreValeur<TMethodesInt64>;
template class TParametreValeur<TMethodesTypeDomaine>;
template class TParametreValeur<TMethodesInteger>;
template class TParametreValeur<TMethodesReal>;
template class TParametreValeur<TMethodesString>;
template class TParametreValeur<TMethodesDuree>;
template class TParametreValeur<TMethodesInterface>;
template class TParametreValeur<TMethodesObject>;
template class TParametreValeur<TMethodesSingle>;

#define MK_DEFINIR_PARAMETRE_TYPE(T, TMETHODES)                                \
  MK_DEFINIR_PARAMETRE(T, TCustomParametre, TMETHODES)                         \
  T* T::Create(const Chaine& ANom, const TMETHODES::TValeur& AValeur) {        \
    auto* parametre = new T(ANom, true);                                       \
    parametre->FValeur = AValeur;                                              \
    return parametre;                                                          \
  }

MK_DEFINIR_PARAMETRE_TYPE(TParametreBooleen, TMethodesBooleen)
MK_DEFINIR_PARAMETRE_TYPE(TParametreCardinal, TMethodesCardinal)
MK_DEFINIR_PARAMETRE_TYPE(TParametreDateTime, TMethodesDateTime)
MK_DEFINIR_PARAMETRE_TYPE(TParametreInt64, TMethodesInt64)
MK_DEFINIR_PARAMETRE_TYPE(TParametreDomaine, TMethodesTypeDomaine)
MK_DEFINIR_PARAMETRE_TYPE(TParametreInteger, TMethodesInteger)
MK_DEFINIR_PARAMETRE_TYPE(TParametreReal, TMethodesReal)
MK_DEFINIR_PARAMETRE_TYPE(TParametreString, TMethodesString)
MK_DEFINIR_PARAMETRE_TYPE(TParametreDuree, TMethodesDuree)
MK_DEFINIR_PARAMETRE_TYPE(TParametreInterface, TMethodesInterface)
MK_DEFINIR_PARAMETRE_TYPE(TParametreObject, TMethodesObject)
MK_DEFINIR_PARAMETRE_TYPE(TParametreSingle, TMethodesSingle)
