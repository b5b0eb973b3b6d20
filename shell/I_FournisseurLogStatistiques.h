#pragma once
// The statistics providers: journals whose files of the previous day the
// hosting side collects once a day, and the program-wide list of them,
// registered in the extension registry.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class IFournisseurLogStatistiques : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{76411F22-03DC-4CE1-8D39-2141019E10C4}"_guid;
  // Full name of the journal's file of yesterday (local date).
  virtual Chaine GetNomFichierLogHier() = 0;
  // The provider's name, the folder its copies go to.
  virtual Chaine GetNom() = 0;

 protected:
  ~IFournisseurLogStatistiques() = default;
};

class IListeFournisseurLogStatistiques : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A2D4CB89-ACFD-4F6E-A89B-395F5DD6DA79}"_guid;
  virtual void Ajouter(const IPtr<IFournisseurLogStatistiques>& AFournisseur) = 0;
  virtual void Retirer(const IPtr<IFournisseurLogStatistiques>& AFournisseur) = 0;
  virtual int32_t Nombre() = 0;
  // ANumero from 0.
  virtual IPtr<IFournisseurLogStatistiques> Element(int32_t ANumero) = 0;
  // Copies yesterday's file of each provider into
  // <ARepertoire>/<sub-folder>/<provider's name>/.
  virtual void TransfererLogHier(const Chaine& ARepertoire) = 0;

 protected:
  ~IListeFournisseurLogStatistiques() = default;
};

// A journal is already named (IAdministrationJournal::GetNom); a journal
// that is also a provider answers the provider's name through this one.
class TAdaptateurFournisseurLogStatistiques : public IFournisseurLogStatistiques {
 public:
  Chaine GetNom() final { return GetNomStatistiques(); }
  virtual Chaine GetNomStatistiques() = 0;

 protected:
  ~TAdaptateurFournisseurLogStatistiques() = default;
};

// The list registered in the extension registry, nil when none.
IPtr<IListeFournisseurLogStatistiques> GetListeFournisseurLogStatistiques();
