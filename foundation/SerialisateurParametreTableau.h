#pragma once
// The serialisers of array values: an array serialiser holds the description
// of its element ("Elements", position 0, mode 0) with the element type's
// serialiser, and its container refers to the element's container, through
// which every element goes on its way to and from the formatter.
//  - dynamic arrays: the value is the C++ dynamic array of its type
//    (std::vector or TDynArray, known from its type information); copying
//    shares or copies as the type does; the count (Integer), then the
//    elements;
//  - open arrays: the value is a TypeTableauOuvert; the upper bound
//    (Integer: count - 1, -1 when empty), then the elements; the elements
//    received are kept in the container's storage;
//  - fixed-size arrays: FNombreElements elements side by side, no count.
// Elements lie the element type's C++ size apart.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/SerialisateurParametre.h"

struct TTypeInfo;

// The value of an open-array parameter.
struct TypeTableauOuvert {
  void* PtrValeurs = nullptr;
  // The element count minus one; -1 when empty.
  int32_t TailleMoinsUn = -1;
};

class TSerialisateurParametreTableau : public TSerialisateurParametre {
  MK_CLASSE(TSerialisateurParametreTableau);

 public:
  ~TSerialisateurParametreTableau() override;

  void SetSerialisateurElement(ISerialisateurParametre* ASerialisateur);
  // The bytes between two elements: the element type's C++ size. The builder
  // sets it from the type; otherwise the element serialiser's size.
  void SetPasElements(int32_t APas) { FPas = APas; }
  int32_t PasElements();

  // Without a dot, the element description, whatever the name; otherwise the
  // element's GetSousParametre of the path without its first component.
  TInfoParametreServiceInvocable* GetSousParametre(const Chaine& AChemin) override;
  void EnregistrerSousParametres(TInfosParametresParNomComplet* ADictionnaire) override;
  // The element container is emptied (it mirrors an element of the array),
  // then the array with ALiberer: an object both hold is freed once.
  void InitialiserConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
  void AvantEnvoi(void* ACadre, int32_t ATailleCadre, TConteneurParametre* AConteneur) override;
  void ApresReception(void* ACadre, int32_t ATailleCadre, TConteneurParametre* AConteneur) override;
  // The element description's complete form.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // "Classe", "SousParametreElements" holding the element's trace form.
  void TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) override;
  // The element container of a container of this kind.
  virtual TConteneurParametre* GetConteneurElement(TConteneurParametre* AConteneur) = 0;

  std::unique_ptr<TInfoParametreServiceInvocable> FElement;

 protected:
  TSerialisateurParametreTableau();

  int32_t FPas = 0;
};

class TConteneurParametreTableauDynamique : public TConteneurParametreValeur {
  MK_CLASSE(TConteneurParametreTableauDynamique);

 public:
  TConteneurParametreTableauDynamique(const Chaine& ANom, ISerialisateurParametre* ASerialisateur, int32_t ATaille,
                                      TConteneurParametre* AConteneurElement);
  TConteneurParametre* FConteneurElement;
};

class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
  MK_OBJET_SERIALISABLE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau);

 public:
  TSerialisateurParametreTableauDynamique();

  // The C++ array type (tkDynArray), which says how values are held. A
  // serialiser without it (read from the wire) cannot handle values:
  // EInvalidOperation naming the element's path.
  void SetTypeTableau(const TTypeInfo* ATypeTableau) { FTypeTableau = ATypeTableau; }

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const Chaine& ANom) override;
  // The destination's array is let go (with ALiberer, its elements are
  // emptied when no other value shares them), then it takes the source's.
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
  // Lets go of the array as above; the value becomes empty.
  void InitialiserValeur(void* AAdresse, bool ALiberer) override;
  void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  // The count read is checked against the bytes left before anything is
  // allocated (EReadError).
  void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  int32_t GetTaille() override;
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
  TConteneurParametre* GetConteneurElement(TConteneurParametre* AConteneur) override;

 private:
  const TTypeInfo& TypeTableau();
  void Lacher(void* AAdresse, bool ALiberer);

  const TTypeInfo* FTypeTableau = nullptr;
};

class TConteneurParametreTableauOuvert : public TConteneurParametre {
  MK_CLASSE(TConteneurParametreTableauOuvert);

 public:
  TConteneurParametreTableauOuvert(const Chaine& ANom, TConteneurParametre* AConteneurElement);
  ~TConteneurParametreTableauOuvert() override;

  // Ends the elements held in FStockage and releases it.
  void LibererStockage();
  // New storage of ANombre elements APas bytes apart, built by AElement.
  void AllouerStockage(TInfoParametreServiceInvocable* AElement, int32_t ANombre, int32_t APas);

  TypeTableauOuvert FValeur;
  TConteneurParametre* FConteneurElement;
  std::vector<uint8_t> FStockage;

 private:
  TInfoParametreServiceInvocable* FElementStockage = nullptr;
  int32_t FNombreStockes = 0;
  int32_t FPasStockage = 0;
};

class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau {
  MK_OBJET_SERIALISABLE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau);

 public:
  TSerialisateurParametreTableauOuvert();

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const Chaine& ANom) override;
  // The two words (the elements are shared).
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
  // With ALiberer only: each element emptied; the two words are kept.
  void InitialiserValeur(void* AAdresse, bool ALiberer) override;
  void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  // The upper bound read is checked (at least -1, and a count that the bytes
  // left can hold) before the storage is allocated (EReadError).
  void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  int32_t GetTaille() override;
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
  TConteneurParametre* GetConteneurElement(TConteneurParametre* AConteneur) override;
};

class TConteneurParametreTableauTailleFixe : public TConteneurParametreValeur {
  MK_CLASSE(TConteneurParametreTableauTailleFixe);

 public:
  TConteneurParametreTableauTailleFixe(const Chaine& ANom, ISerialisateurParametre* ASerialisateur, int32_t ATaille,
                                       TConteneurParametre* AConteneurElement);
  TConteneurParametre* FConteneurElement;
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
  MK_OBJET_SERIALISABLE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau);

 public:
  explicit TSerialisateurParametreTableauTailleFixe(int32_t ANombreElements = 0);

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const Chaine& ANom) override;
  // The element's operation on each element.
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
  void InitialiserValeur(void* AAdresse, bool ALiberer) override;
  void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  // Element size x FNombreElements.
  int32_t GetTaille() override;
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
  TConteneurParametre* GetConteneurElement(TConteneurParametre* AConteneur) override;
  // The element's complete form, then FNombreElements (WriteInteger; a
  // negative count read is an EReadError).
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // As the array base, then "NombreElements".
  void TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) override;

  int32_t FNombreElements;
};
