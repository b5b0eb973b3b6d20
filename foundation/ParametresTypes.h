#pragma once
// The parameter classes, one per basic value type: a TCustomParametre
// (Parametre.h) holding one value, FValeur, of its type, with GetValeur and
// SetValeur, the value's element form and trace from the type's methods class
// (MethodesTypes.h), and Assigner from a parameter of the same class.
//
//   TParametreBooleen   Boolean          TParametreInteger    int32_t
//   TParametreCardinal  uint32_t         TParametreReal       double
//   TParametreDateTime  TDateTime        TParametreString     Chaine
//   TParametreInt64     int64_t          TParametreDuree      TypeDuree
//   TParametreDomaine   TypeDomaine      TParametreInterface  IPtr<IInterface>
//   TParametreSingle    float            TParametreObject     TObject*
//
// T::Create(ANom, AValeur) makes a parameter with that value, free when
// unreferenced and not owning its value. An object value is freed with the
// parameter, or when replaced, only while FLibererValeur is set; an object
// read from a stream belongs to the parameter that read it. Assigner shares
// an object value and never lets the copy own it.
#include "foundation/MethodesTypes.h"
#include "foundation/Parametre.h"

template <class TMETHODES>
class TParametreValeur : public TCustomParametre {
 public:
  using TMethodesValeur = TMETHODES;
  using TValeur = typename TMETHODES::TValeur;

  explicit TParametreValeur(bool ALiberationAuto = false);
  TParametreValeur(const Chaine& ANom, bool ALiberationAuto);
  // Vider on the value with FLibererValeur.
  ~TParametreValeur() override;

  TValeur GetValeur() const { return FValeur; }
  // Vider on the old value with FLibererValeur (unless it is the same
  // object), then the new value is stored.
  void SetValeur(const TValeur& AValeur);

  void SerialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  using TCustomParametre::Deserialiser;
  void Assigner(TCustomParametre* ASource) override;
  Chaine TracerAttributs(TCustomTraceur* ATraceur) override;

 protected:
  TValeur FValeur{};
};

extern template class TParametreValeur<TMethodesBooleen>;
extern template class TParametreValeur<TMethodesCardinal>;
extern template class TParametreValeur<TMethodesDateTime>;
extern template class TParametreValeur<TMethodesInt64>;
extern template class TParametreValeur<TMethodesTypeDomaine>;
extern template class TParametreValeur<TMethodesInteger>;
extern template class TParametreValeur<TMethodesReal>;
extern template class TParametreValeur<TMethodesString>;
extern template class TParametreValeur<TMethodesDuree>;
extern template class TParametreValeur<TMethodesInterface>;
extern template class TParametreValeur<TMethodesObject>;
extern template class TParametreValeur<TMethodesSingle>;

#define MK_DECLARER_PARAMETRE_TYPE(T, TMETHODES)                                    \
  class T : public TParametreValeur<TMETHODES> {                                    \
    MK_PARAMETRE(T, TCustomParametre);                                              \
                                                                                    \
   public:                                                                          \
    using TParametreValeur<TMETHODES>::TParametreValeur;                            \
    /* A parameter with that value, free when unreferenced, not owning it. */       \
    static T* Create(const Chaine& ANom, const TMETHODES::TValeur& AValeur);        \
  }

MK_DECLARER_PARAMETRE_TYPE(TParametreBooleen, TMethodesBooleen);
MK_DECLARER_PARAMETRE_TYPE(TParametreCardinal, TMethodesCardinal);
MK_DECLARER_PARAMETRE_TYPE(TParametreDateTime, TMethodesDateTime);
MK_DECLARER_PARAMETRE_TYPE(TParametreInt64, TMethodesInt64);
MK_DECLARER_PARAMETRE_TYPE(TParametreDomaine, TMethodesTypeDomaine);
MK_DECLARER_PARAMETRE_TYPE(TParametreInteger, TMethodesInteger);
MK_DECLARER_PARAMETRE_TYPE(TParametreReal, TMethodesReal);
MK_DECLARER_PARAMETRE_TYPE(TParametreString, TMethodesString);
MK_DECLARER_PARAMETRE_TYPE(TParametreDuree, TMethodesDuree);
MK_DECLARER_PARAMETRE_TYPE(TParametreInterface, TMethodesInterface);
MK_DECLARER_PARAMETRE_TYPE(TParametreObject, TMethodesObject);
MK_DECLARER_PARAMETRE_TYPE(TParametreSingle, TMethodesSingle);

#undef MK_DECLARER_PARAMETRE_TYPE
