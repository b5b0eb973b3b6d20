#pragma once
// The application's event journal: events with a category, a priority (one
// of the translated priority texts), a description, a detail and a level,
// written to the journal file and to the system log. The application
// registers its TJournaux in the extension registry under
// IJournauxEvenements; any subsystem reaches it with GetJournauxEvenements.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class IJournalEvenements : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{BE4C30A3-9420-45EA-9283-8518D5A630CE}"_guid;
  virtual void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                                const Chaine& ADetail, uint32_t ANiveau) = 0;
  virtual void AjouterCategorie(const Chaine& AIdent, const Chaine& ANom, const Chaine& ADescription,
                                bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) = 0;
  virtual void Afficher() = 0;
  virtual void SetNiveauActivation(const Chaine& AIdent, uint32_t ANiveau) = 0;

 protected:
  ~IJournalEvenements() = default;
};

class IJournalEvenementsFichier : public virtual IJournalEvenements {
 public:
  static constexpr TGUID IID = "{EA277627-289A-4434-93DA-8AB7513BAA7A}"_guid;
  virtual Chaine GetNomFichier() = 0;
  // Size in bytes of the open file, 0 when it is not open.
  virtual int64_t GetTaille() = 0;
  virtual int32_t GetNombreSauvegardesMax() = 0;
  virtual void SetNombreSauvegardesMax(int32_t AValeur) = 0;

 protected:
  ~IJournalEvenementsFichier() = default;
};

class IJournauxEvenements : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}"_guid;
  virtual void Initialiser() = 0;
  virtual void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                                const Chaine& ADetail, uint32_t ANiveau) = 0;
  virtual void AjouterCategorie(const Chaine& AIdent, const Chaine& ANom, const Chaine& ADescription,
                                bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) = 0;
  virtual void SetNiveauActivation(const Chaine& AIdent, uint32_t ANiveau) = 0;
  // Places: 0 the journal file, 1 the system log.
  virtual void SetActif(int32_t ANumeroJournal, bool AActif) = 0;
  virtual IPtr<IJournalEvenements> GetJournal(int32_t ANumeroJournal) = 0;
  virtual Chaine GetNomFichier(int32_t ANumeroJournal) = 0;
  virtual int64_t GetTaille(int32_t ANumeroJournal) = 0;
  virtual void Afficher(int32_t ANumeroJournal) = 0;

 protected:
  ~IJournauxEvenements() = default;
};

// The registered event journals, nil when none.
IPtr<IJournauxEvenements> GetJournauxEvenements();
