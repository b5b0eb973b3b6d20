#pragma once
// The one-shot file that carries the main server's password from the
// windowed program to the service: exactly 28 bytes, the scrambled password
// field as held in memory, no header. Its name is
// <common data>/MorvaneKelsa/<product>/D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC-<major>-<minor>.
// The service reads it once: reading deletes it, whatever the outcome. The
// file is readable by the program's own user only. Written by one process,
// read by another; each object is used by one thread.
#include "foundation/MotDePasseCrypte.h"
#include "foundation/ObjetInterfacable.h"

class IFichierMDPSPRPourServiceNT : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D8C12315-7A94-4160-907F-26147D195320}"_guid;
  // The password read (the scrambled empty password when false).
  virtual bool Lire(TypeMotDePasseCrypte& AMotDePasse) = 0;
  // Raises on failure.
  virtual void Ecrire(const TypeMotDePasseCrypte& AMotDePasse) = 0;

 protected:
  ~IFichierMDPSPRPourServiceNT() = default;
};

class TFichierMDPSPRPourServiceNT : public TObjetInterfacable, public IFichierMDPSPRPourServiceNT {
  MK_CLASSE(TFichierMDPSPRPourServiceNT);

 public:
  TFichierMDPSPRPourServiceNT();
  bool Lire(TypeMotDePasseCrypte& AMotDePasse) override;
  void Ecrire(const TypeMotDePasseCrypte& AMotDePasse) override;
  const Chaine& NomFichier() const { return FNomFichier; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  Chaine FNomFichier;
};
