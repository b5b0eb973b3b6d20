#pragma once
// TArrayDe: the serialisable array of one element type, on top of
// TCustomArray. Its element operations come from the element type's methods
// class (MethodesTypes.h) and its typed parameter (ParametresTypes.h). The
// storage is a dynamic array whose length is the capacity; the count says how
// many slots hold elements.
//
// The members are defined in ArrayDeImpl.h, included by the one unit of each
// element type, which instantiates the template (ArrayOfString.cpp, ...).
#include <cstdint>

#include "foundation/CustomArray.h"
#include "platform/TableauDynamique.h"

template <class TMETHODES, class TPARAMETRE>
class TArrayDe : public TCustomArray {
 public:
  using TValeur = typename TMETHODES::TValeur;

  // For-in iteration: MoveNext, then GetCurrent, while MoveNext answers True.
  class TIterateur {
   public:
    explicit TIterateur(const TArrayDe* ATableau) : FTableau(ATableau) {}
    bool MoveNext() { return ++FIndiceCourant < FTableau->GetNombreElements(); }
    TValeur GetCurrent() const { return FTableau->GetElement(FIndiceCourant); }

   private:
    const TArrayDe* FTableau;
    int32_t FIndiceCourant = -1;
  };

  // SetTaille (ACapacite) and IncrementTaille = AIncrementTaille.
  TArrayDe(int32_t ACapacite, int32_t AIncrementTaille);
  ~TArrayDe() override;

  // Outside 0..count-1, the type's null value.
  TValeur GetElement(int32_t AIndex) const;
  // Refused when kept sorted or outside the array; an owned element is
  // released first; the array is no longer known sorted.
  void SetElement(int32_t AIndex, const TValeur& AValeur);
  // Refused when kept sorted, or when AIndex is below 0 or above the count.
  void Inserer(const TValeur& AValeur, int32_t AIndex);
  // Appended; when kept sorted, inserted at the first place whose element
  // does not sort before it, or, when an equal element exists and duplicates
  // are forbidden, nothing inserted and that element's index answered.
  int32_t Ajouter(const TValeur& AValeur);
  // Removes up to ANombre occurrences (-1: all); answers how many.
  int32_t Enlever(const TValeur& AValeur, int32_t ANombre);
  bool EnleverTous(const TValeur& AValeur);
  // AIndex starts at ADepart; a start outside the array answers False.
  // Sorted for AMode and AParam: binary search, from ADepart up for the first
  // element not before the value (APremier) or from ADepart down for the
  // last element not after it. Otherwise linear, up to the count or down to
  // -1. True when an equal element was met.
  bool Chercher(const TValeur& AValeur, int32_t AMode, bool APremier, int32_t ADepart, int32_t& AIndex,
                TObject* AParam) const;
  TIterateur Iterateur() const { return TIterateur(this); }

  int32_t GetNombreElements() const override;
  void SetNombreElements(int32_t ANombre) override;
  int32_t GetTaille() const override;
  void SetTaille(int32_t ATaille) override;
  void LibererElement(int32_t AIndex) override;
  TypeResultatComparaison ComparerElements(int32_t AIndex1, int32_t AIndex2, TObject* AParam, int32_t AMode) override;
  void TracerElement(int32_t AIndex, bool AComplet, Chaine& ATexte, TCustomTraceur* ATraceur) override;
  void SerialiserElement(int32_t AIndex, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserElement(int32_t AIndex, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void Supprimer(int32_t AIndex) override;
  bool EstValeurNulle(int32_t AIndex) override;
  void Assigner(TCustomArray* ASource) override;
  void AjouterTableau(TCustomArray* ATableau) override;
  void EnleverTableau(TCustomArray* ATableau) override;
  void Echanger(int32_t AIndex1, int32_t AIndex2) override;
  void Deplacer(int32_t ADe, int32_t AVers) override;
  void GetParametre(int32_t AIndex, ICustomParametre* AParametre) override;
  void SetParametre(int32_t AIndex, ICustomParametre* AParametre) override;
  void InsererParametre(ICustomParametre* AParametre, int32_t AIndex) override;
  int32_t AjouterParametre(ICustomParametre* AParametre) override;
  int32_t EnleverParametre(ICustomParametre* AParametre, int32_t ANombre) override;
  bool ChercherParametre(ICustomParametre* AParametre, int32_t AMode, bool APremier, int32_t ADepart,
                         int32_t& AIndex, TObject* AParam) override;
  IPtr<IMetaInfo> MetaInfoElements() const override;
  static IPtr<IMetaInfo> DeclarerMetaInfoElements();

 protected:
  // Inserts at AIndex (0..count), growing a full storage by IncrementTaille.
  void InsererA(const TValeur& AValeur, int32_t AIndex);
  static TArrayDe& Meme(TCustomArray* ATableau);

  TDynArray<TValeur> FTableau;
  int32_t FNombre = 0;
};
