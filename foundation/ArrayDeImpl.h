#pragma once
// The members of TArrayDe; included only by the unit of each element type,
// which instantiates the template.
#include <utility>
#include <vector>

#include "foundation/ArrayDe.h"
#include "foundation/Parametre.h"
#include "platform/ErreursClasses.h"

template <class TMETHODES, class TPARAMETRE>
TArrayDe<TMETHODES, TPARAMETRE>::TArrayDe(int32_t ACapacite, int32_t AIncrementTaille)
    : TCustomArray(AIncrementTaille) {
  SetTaille(ACapacite);
}

template <class TMETHODES, class TPARAMETRE>
TArrayDe<TMETHODES, TPARAMETRE>::~TArrayDe() {
  Vider();
}

template <class TMETHODES, class TPARAMETRE>
TArrayDe<TMETHODES, TPARAMETRE>& TArrayDe<TMETHODES, TPARAMETRE>::Meme(TCustomArray* ATableau) {
  return *TranstyperObjet<TArrayDe>(ATableau);
}

template <class TMETHODES, class TPARAMETRE>
typename TArrayDe<TMETHODES, TPARAMETRE>::TValeur TArrayDe<TMETHODES, TPARAMETRE>::GetElement(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= FNombre) return TValeur{};
  return FTableau[AIndex];
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::SetElement(int32_t AIndex, const TValeur& AValeur) {
  if (FToujoursTrie || AIndex < 0 || AIndex >= FNombre) return;
  if (FLibererElements) LibererElement(AIndex);
  FTableau.Modifiable()[AIndex] = AValeur;
  FTrie = false;
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::InsererA(const TValeur& AValeur, int32_t AIndex) {
  // The value may be an element of this very array: it is copied before
  // the storage moves.
  TValeur valeur = AValeur;
  if (FTableau.Length() == FNombre) FTableau.SetLength(FNombre + Pas());
  TValeur* elements = FTableau.Modifiable();
  for (int32_t i = FNombre; i > AIndex; --i) elements[i] = std::move(elements[i - 1]);
  elements[AIndex] = std::move(valeur);
  ++FNombre;
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::Inserer(const TValeur& AValeur, int32_t AIndex) {
  if (FToujoursTrie || AIndex < 0 || AIndex > FNombre) return;
  InsererA(AValeur, AIndex);
  FTrie = false;
}

template <class TMETHODES, class TPARAMETRE>
int32_t TArrayDe<TMETHODES, TPARAMETRE>::Ajouter(const TValeur& AValeur) {
  if (!FToujoursTrie) {
    InsererA(AValeur, FNombre);
    FTrie = false;
    return FNombre - 1;
  }
  int32_t index = 0;
  const bool trouve = Chercher(AValeur, FModeComparaison, true, 0, index, FParamComparaison);
  if (trouve && !FDoublonsAutorises) return index;
  InsererA(AValeur, index);
  return index;
}

template <class TMETHODES, class TPARAMETRE>
int32_t TArrayDe<TMETHODES, TPARAMETRE>::Enlever(const TValeur& AValeur, int32_t ANombre) {
  int32_t enleves = 0;
  while (ANombre < 0 || enleves < ANombre) {
    int32_t index = 0;
    if (!Chercher(AValeur, FModeComparaison, true, 0, index, FParamComparaison)) break;
    Supprimer(index);
    ++enleves;
  }
  return enleves;
}

template <class TMETHODES, class TPARAMETRE>
bool TArrayDe<TMETHODES, TPARAMETRE>::EnleverTous(const TValeur& AValeur) {
  return Enlever(AValeur, -1) > 0;
}

template <class TMETHODES, class TPARAMETRE>
bool TArrayDe<TMETHODES, TPARAMETRE>::Chercher(const TValeur& AValeur, int32_t AMode, bool APremier, int32_t ADepart,
                                               int32_t& AIndex, TObject* AParam) const {
  AIndex = ADepart;
  if (ADepart < 0 || ADepart >= FNombre) return false;
  auto comparer = [&](int32_t AIndice) { return TMETHODES::Comparer(FTableau[AIndice], AValeur, AMode, AParam); };
  auto valide = [](TypeResultatComparaison AResultat) { return AResultat >= -1 && AResultat <= 1; };
  if (FTrie && AMode == FModeComparaison && AParam == FParamComparaison) {
    if (APremier) {
      int32_t bas = ADepart, haut = FNombre;
      while (bas < haut) {
        const int32_t milieu = (bas + haut) >> 1;
        const TypeResultatComparaison resultat = comparer(milieu);
        if (!valide(resultat)) return false;
        if (resultat < 0)
          bas = milieu + 1;
        else
          haut = milieu;
      }
      AIndex = bas;
      return bas < FNombre && comparer(bas) == 0;
    }
    int32_t bas = 0, haut = ADepart + 1;
    while (bas < haut) {
      const int32_t milieu = (bas + haut) >> 1;
      const TypeResultatComparaison resultat = comparer(milieu);
      if (!valide(resultat)) return false;
      if (resultat <= 0)
        bas = milieu + 1;
      else
        haut = milieu;
    }
    AIndex = bas - 1;
    return AIndex >= 0 && comparer(AIndex) == 0;
  }
  const int32_t pas = APremier ? 1 : -1;
  for (; AIndex >= 0 && AIndex < FNombre; AIndex += pas) {
    const TypeResultatComparaison resultat = comparer(AIndex);
    if (resultat == 0) return true;
    if (!valide(resultat)) return false;
  }
  return false;
}

template <class TMETHODES, class TPARAMETRE>
int32_t TArrayDe<TMETHODES, TPARAMETRE>::GetNombreElements() const {
  return FNombre;
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::SetNombreElements(int32_t ANombre) {
  if (ANombre < 0) ANombre = 0;
  if (ANombre > FTableau.Length()) FTableau.SetLength(ANombre);
  FNombre = ANombre;
}

template <class TMETHODES, class TPARAMETRE>
int32_t TArrayDe<TMETHODES, TPARAMETRE>::GetTaille() const {
  return FTableau.Length();
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::SetTaille(int32_t ATaille) {
  if (ATaille > FNombre) FTableau.SetLength(ATaille);
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::LibererElement(int32_t AIndex) {
  if (AIndex < 0 || AIndex >= FNombre) return;
  TMETHODES::Vider(FTableau.Modifiable()[AIndex], FLibererElements);
}

template <class TMETHODES, class TPARAMETRE>
TypeResultatComparaison TArrayDe<TMETHODES, TPARAMETRE>::ComparerElements(int32_t AIndex1, int32_t AIndex2,
                                                                          TObject* AParam, int32_t AMode) {
  return TMETHODES::Comparer(GetElement(AIndex1), GetElement(AIndex2), AMode, AParam);
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::TracerElement(int32_t AIndex, bool AComplet, Chaine& ATexte,
                                                    TCustomTraceur* ATraceur) {
  ATexte = TMETHODES::Tracer(GetElement(AIndex), AComplet, ATraceur);
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::SerialiserElement(int32_t AIndex, IFormatter* AFormatter,
                                                        TypeClasseFormatSerialisation AFormat) {
  TMETHODES::Serialiser(GetElement(AIndex), AFormatter, AFormat);
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::DeserialiserElement(int32_t AIndex, IFormatter* AFormatter,
                                                          TypeClasseFormatSerialisation AFormat) {
  TValeur valeur = TMETHODES::Deserialiser(AFormatter, AFormat);
  if (AIndex >= 0 && AIndex < FNombre) FTableau.Modifiable()[AIndex] = std::move(valeur);
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::Supprimer(int32_t AIndex) {
  if (AIndex < 0 || AIndex >= FNombre) return;
  LibererElement(AIndex);
  TValeur* elements = FTableau.Modifiable();
  for (int32_t i = AIndex; i < FNombre - 1; ++i) elements[i] = std::move(elements[i + 1]);
  elements[FNombre - 1] = TValeur{};
  --FNombre;
}

template <class TMETHODES, class TPARAMETRE>
bool TArrayDe<TMETHODES, TPARAMETRE>::EstValeurNulle(int32_t AIndex) {
  if (AIndex < 0 || AIndex >= FNombre) return true;
  return TMETHODES::EstValeurNulle(FTableau[AIndex]);
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::Assigner(TCustomArray* ASource) {
  if (ASource == this) return;
  TArrayDe& source = Meme(ASource);
  TCustomArray::Assigner(ASource);
  FTableau = TDynArray<TValeur>(source.FTableau.begin(), source.FNombre);
  FNombre = source.FNombre;
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::AjouterTableau(TCustomArray* ATableau) {
  TArrayDe& autre = Meme(ATableau);
  // A copy of the other's elements: the other may be this array.
  const std::vector<TValeur> valeurs(autre.FTableau.begin(), autre.FTableau.begin() + autre.FNombre);
  for (const TValeur& v : valeurs) Ajouter(v);
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::EnleverTableau(TCustomArray* ATableau) {
  TArrayDe& autre = Meme(ATableau);
  const std::vector<TValeur> valeurs(autre.FTableau.begin(), autre.FTableau.begin() + autre.FNombre);
  for (const TValeur& v : valeurs) EnleverTous(v);
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::Echanger(int32_t AIndex1, int32_t AIndex2) {
  if (AIndex1 < 0 || AIndex1 >= FNombre || AIndex2 < 0 || AIndex2 >= FNombre || AIndex1 == AIndex2) return;
  TValeur* elements = FTableau.Modifiable();
  std::swap(elements[AIndex1], elements[AIndex2]);
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::Deplacer(int32_t ADe, int32_t AVers) {
  // A kept-sorted array refuses the insertion: taking the element out first
  // would lose it. The same for an index outside the array.
  if (FToujoursTrie || ADe == AVers || ADe < 0 || ADe >= FNombre || AVers < 0 || AVers >= FNombre) return;
  TValeur* elements = FTableau.Modifiable();
  TValeur valeur = std::move(elements[ADe]);
  for (int32_t i = ADe; i < FNombre - 1; ++i) elements[i] = std::move(elements[i + 1]);
  elements[FNombre - 1] = TValeur{};
  --FNombre;
  Inserer(valeur, AVers);
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::GetParametre(int32_t AIndex, ICustomParametre* AParametre) {
  if (AParametre == nullptr) return;
  TranstyperObjet<TPARAMETRE>(AParametre->GetObjet())->SetValeur(GetElement(AIndex));
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::SetParametre(int32_t AIndex, ICustomParametre* AParametre) {
  if (AParametre == nullptr) return;
  SetElement(AIndex, TranstyperObjet<TPARAMETRE>(AParametre->GetObjet())->GetValeur());
}

template <class TMETHODES, class TPARAMETRE>
void TArrayDe<TMETHODES, TPARAMETRE>::InsererParametre(ICustomParametre* AParametre, int32_t AIndex) {
  if (AParametre == nullptr) return;
  Inserer(TranstyperObjet<TPARAMETRE>(AParametre->GetObjet())->GetValeur(), AIndex);
}

template <class TMETHODES, class TPARAMETRE>
int32_t TArrayDe<TMETHODES, TPARAMETRE>::AjouterParametre(ICustomParametre* AParametre) {
  if (AParametre == nullptr) return -1;
  return Ajouter(TranstyperObjet<TPARAMETRE>(AParametre->GetObjet())->GetValeur());
}

template <class TMETHODES, class TPARAMETRE>
int32_t TArrayDe<TMETHODES, TPARAMETRE>::EnleverParametre(ICustomParametre* AParametre, int32_t ANombre) {
  if (AParametre == nullptr) return 0;
  return Enlever(TranstyperObjet<TPARAMETRE>(AParametre->GetObjet())->GetValeur(), ANombre);
}

template <class TMETHODES, class TPARAMETRE>
bool TArrayDe<TMETHODES, TPARAMETRE>::ChercherParametre(ICustomParametre* AParametre, int32_t AMode, bool APremier,
                                                        int32_t ADepart, int32_t& AIndex, TObject* AParam) {
  AIndex = ADepart;
  if (AParametre == nullptr) return false;
  return Chercher(TranstyperObjet<TPARAMETRE>(AParametre->GetObjet())->GetValeur(), AMode, APremier, ADepart, AIndex,
                  AParam);
}

template <class TMETHODES, class TPARAMETRE>
IPtr<IMetaInfo> TArrayDe<TMETHODES, TPARAMETRE>::MetaInfoElements() const {
  return DeclarerMetaInfoElements();
}

template <class TMETHODES, class TPARAMETRE>
IPtr<IMetaInfo> TArrayDe<TMETHODES, TPARAMETRE>::DeclarerMetaInfoElements() {
  return TMETHODES::DeclarerMetaInfo();
}
