#pragma once
// The interfaces of the journals: switching one on and off, administering it
// from the consultation page (its files, its ceiling), and feeding it with
// the events of an HTTP server.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

class TEvenementHttp;

class IActivationJournal : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{214C857C-2E3E-4001-B64D-3859441078DE}"_guid;
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;

 protected:
  ~IActivationJournal() = default;
};

class IAdministrationJournal : public virtual IActivationJournal {
 public:
  static constexpr TGUID IID = "{3D3B7DF5-EEE6-4505-8581-F4B51070238A}"_guid;
  virtual Chaine GetNom() = 0;
  virtual Chaine GetTypeMime() = 0;
  // Names without folder of the journal's files, in ascending order.
  virtual TDynArray<Chaine> GetFichiers() = 0;
  virtual Chaine GetNomFichier(const Chaine& ASuffixe) = 0;
  virtual Chaine GetNomFichierCourant() = 0;
  virtual void EffacerFichier(const Chaine& ASuffixe) = 0;
  // The ceiling of the journal's files, in MiB (0: none).
  virtual void SetTailleMax(int32_t AMo) = 0;
  virtual bool GetAdministrable() = 0;

 protected:
  ~IAdministrationJournal() = default;
};

class IJournalHttp : public virtual IActivationJournal {
 public:
  static constexpr TGUID IID = "{64A374E5-E620-4B6B-B958-8AFAE98E29A1}"_guid;
  // Whether the journal records events of this kind.
  virtual bool Accepte(TEvenementHttp* AEvenement) = 0;
  virtual void Enregistrer(TEvenementHttp* AEvenement) = 0;

 protected:
  ~IJournalHttp() = default;
};
