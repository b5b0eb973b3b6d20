#pragma once
// The service interface of the external files (documents, photos, imports
// kept on disk beside the base), as the storage layer reaches it through the
// base's list of service proxies: rows of the external-file table are
// created and changed only through it. The service itself lives in the
// domain layer (or on the main server). Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/ErreursClasses.h"
#include "platform/Texte.h"

class TFluxSerialisable;
class TListeProxiesServicesInvocables;

class IServiceFichierExterne : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}"_guid;
  // Registers a file already present under the folder of its genre, without
  // touching its content; the number of the new row.
  virtual void CreerEnregistrement(const Chaine& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                                   const Chaine& ACheckSum, uint32_t& ANumeroCree) = 0;
  // Deletes the rows whose files are gone.
  virtual void SupprimerFichiersObsoletes() = 0;
  // Undoes the uncommitted changes of external files.
  virtual void RollBack() = 0;
  // Forgets what a rollback would undo.
  virtual void SupprimerRollBackInformations() = 0;
  // Sets the size and digest of row ANumero from AStream (the file itself is
  // not touched); True when stored. Services that do not keep documents
  // leave it abstract.
  virtual bool ModifierEnregistrement(uint32_t /*ANumero*/, TFluxSerialisable* /*AStream*/) {
    LeverErreurAbstraite();
  }
  // Writes AStream as the file of row ANumeroFichierExterne; with
  // AFichierPhysiqueSeulement the row's size and digest stay as they are.
  virtual void ModifierFichier(uint32_t /*ANumeroFichierExterne*/, TFluxSerialisable* /*AStream*/,
                               bool /*AFichierPhysiqueSeulement*/) {
    LeverErreurAbstraite();
  }
  // Moves a file of kind AGenre on disk, rows untouched; whether it moved.
  virtual bool RenommerFichierPhysique(const Chaine& /*AAncienFichierRelatif*/,
                                       const Chaine& /*ANouveauFichierRelatif*/, uint32_t /*AGenre*/) {
    LeverErreurAbstraite();
  }
  // Deletes the file of the row on disk, the row staying; False without row.
  virtual bool SupprimerFichierPhysique(uint32_t /*ANumeroFichierExterne*/) { LeverErreurAbstraite(); }

 protected:
  ~IServiceFichierExterne() = default;
};

namespace ServiceCP_FichierExterne {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServiceFichierExterne(TListeProxiesServicesInvocables* AListe, IPtr<IServiceFichierExterne>& AService);
}  // namespace ServiceCP_FichierExterne
