#pragma once
// TResultatOperationTableau: the result of one operation applied to many rows
// of a client/server table: the rows that succeeded (a count), the row
// numbers whose operation failed and those whose operation was cancelled,
// and the results of the rows as sub-results.
//
// Complete form: the result's part (sub-results); the name of the net table
// that stores the table (WriteString); the successes (WriteInteger); the
// count of numbers in error (WriteInteger), each as the row's ident
// (WriteCardinal); the same for the cancelled numbers. Idents, not numbers,
// cross the link: numbers are local to each side. Reading finds the net
// table by its name in the formatter's serialisation context and turns each
// ident back into a number. A result with no table writes an empty name and
// can only hold no number.
#include "foundation/Resultat.h"
#include "foundation/TypeListe.h"

class Exception;
class IXiClientServeurBase;

class IResultatOperationTableau : public virtual IResultat {
 public:
  static constexpr TGUID IID = "{936599E3-72BD-4AD9-BECD-C4E00036497F}"_guid;
  virtual int32_t NombreReussites() = 0;
  virtual TDynArray<uint32_t> NumerosEnErreur() = 0;
  virtual TDynArray<uint32_t> NumerosAnnules() = 0;
  virtual int32_t NombreErreurs() = 0;

 protected:
  ~IResultatOperationTableau() = default;
};

class IEditionResultatOperationTableau : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{FB5F824E-473C-45BC-8232-07B779DB1D13}"_guid;
  // E's result when it carries one, otherwise a new error with E's message,
  // goes to AjouterResultatElement. Answers True.
  virtual bool AjouterException(Exception& E, uint32_t ANumero, bool AContinuer) = 0;
  // Records the outcome of row ANumero: nil or neither error nor
  // cancellation is a success (True); otherwise the row joins the cancelled
  // numbers (cancellation) and the numbers in error (error), and an error
  // raises this whole result unless AContinuer (False).
  virtual bool AjouterResultatElement(const IPtr<IResultat>& AResultat, uint32_t ANumero, bool AContinuer) = 0;
  // This result when AMode is 2 or when it has sub-results; otherwise nil.
  virtual bool GetResultatSiNecessaire(IPtr<IResultat>& AResultat, uint8_t AMode) = 0;
  virtual void AjouterReussite() = 0;
  virtual void AjouterNumeroEnErreur(uint32_t ANumero) = 0;
  virtual void AjouterNumeroAnnule(uint32_t ANumero) = 0;
  virtual void AjouterResultat(const IPtr<IResultat>& AResultat) = 0;
  // When set, an absent row is written as ident 0 instead of raising.
  virtual void SetToleranceArticlesAbsents(bool AValeur) = 0;
  virtual void SetTable(const IPtr<IXiClientServeurBase>& ATable) = 0;

 protected:
  ~IEditionResultatOperationTableau() = default;
};

class TResultatOperationTableau : public TResultat,
                                  public virtual IResultatOperationTableau,
                                  public IEditionResultatOperationTableau {
  MK_OBJET_SERIALISABLE(TResultatOperationTableau, TResultat);

 public:
  // No success and both lists empty.
  TResultatOperationTableau();
  ~TResultatOperationTableau() override;

  // At least one number in error.
  bool EstErreur() override;
  // No success, at least one cancelled number, and every number in error
  // also cancelled.
  bool EstAnnulation() override;

  int32_t NombreReussites() override;
  TDynArray<uint32_t> NumerosEnErreur() override;
  TDynArray<uint32_t> NumerosAnnules() override;
  int32_t NombreErreurs() override;

  bool AjouterException(Exception& E, uint32_t ANumero, bool AContinuer) override;
  bool AjouterResultatElement(const IPtr<IResultat>& AResultat, uint32_t ANumero, bool AContinuer) override;
  bool GetResultatSiNecessaire(IPtr<IResultat>& AResultat, uint8_t AMode) override;
  void AjouterReussite() override;
  void AjouterNumeroEnErreur(uint32_t ANumero) override;
  void AjouterNumeroAnnule(uint32_t ANumero) override;
  void AjouterResultat(const IPtr<IResultat>& AResultat) override;
  void SetToleranceArticlesAbsents(bool AValeur) override;
  void SetTable(const IPtr<IXiClientServeurBase>& ATable) override;

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  int32_t FNombreReussites = 0;
  TypeListeCardinal FNumerosEnErreur;
  TypeListeCardinal FNumerosAnnules;
  IPtr<IXiClientServeurBase> FTable;
  bool FToleranceArticlesAbsents = false;

 private:
  void LireNumeros(IFormatter* AFormatter, TypeListeCardinal& ANumeros);
};

namespace ResultatOperationTableau {
// The numbers in error of AResultat when it is an operation result; an
// empty array for nil or any other result.
void NumerosEnErreurDe(IInterface* AResultat, TDynArray<uint32_t>& ANumeros);
}  // namespace ResultatOperationTableau

// Declares TResultatOperationTableau so that it is re-created by name when
// read; called once at start.
void DeclarerResultatOperationTableau();
